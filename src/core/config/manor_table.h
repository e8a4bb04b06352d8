#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// One manor that leagues can occupy.
struct ManorData {
  int id = 0;
  int type = 0;  ///< Fixes its place on the map and its reward.
  int currency = 0;
  int value = 0;  ///< The daily reward.
  int inspire = 0;
};

/// A field of `ManorData`, under the name that the server sends and the store keeps it by.
struct ManorField {
  std::string_view key;
  int ManorData::*member;
};
inline constexpr std::array<ManorField, 5> manorFields{{{"id", &ManorData::id},
                                                        {"type", &ManorData::type},
                                                        {"currency", &ManorData::currency},
                                                        {"value", &ManorData::value},
                                                        {"inspire", &ManorData::inspire}}};

namespace DataBase {

/// By rising id. The next pushed configuration replaces it.
const std::vector<ManorData>& manorTable();
void readManorTable();
void saveManorTable(const std::vector<ManorData>& manors);

std::optional<ManorData> getManorDate(int id);
/// 1 for an unknown manor.
int getManorType(int id);

}  // namespace DataBase
