#pragma once

#include <string_view>
#include <vector>

// The pushed configuration on the device, so that the last known numbers are there before the next login.
namespace DataBase {

void saveValueInPriceFile(std::string_view name, int value, std::string_view section);
void saveArrayValueInPriceFile(std::string_view name, const std::vector<int>& values, std::string_view section);

/// What was never stored reads as 0, or as an empty list.
int readValueInPriceFile(std::string_view name, std::string_view section);
std::vector<int> readArrayValueInPriceFile(std::string_view name, std::string_view section);

/// Takes the stored key: the section, "_" and the name.
bool isExistNodeInConfig(std::string_view fullKey);

/// Copies a section's stored numbers into their globals.
void readConfig(std::string_view section);
/// Every section, and the totem tables.
void readAllConfig();

}  // namespace DataBase
