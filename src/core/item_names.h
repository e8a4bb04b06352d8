#pragma once

#include <string>
#include <string_view>
#include <vector>

// The server may know items that the word files do not: their names are empty, and nothing is reported.
namespace Utility {

std::string getItemName(int id, bool evolved = false);
std::string getCoatName(std::string_view key, bool evolved = false);
std::string getBoxName(int nameId);
/// The word files that those names come from, for a screen that names items to have read ahead.
std::vector<std::string> itemNameFiles();

}  // namespace Utility
