#pragma once

#include <string>
#include <string_view>

// The server may know items that the word files do not: their names are empty, and nothing is reported.
namespace Utility {

std::string getItemName(int id, bool evolved = false);
std::string getCoatName(std::string_view key, bool evolved = false);
std::string getBoxName(int nameId);

}  // namespace Utility
