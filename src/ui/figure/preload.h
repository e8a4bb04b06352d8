#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constants/layout_words.h"

// What layouts (".map") and action files (".act") say they need. Missing files and keys give empty lists.
namespace Utility {

std::vector<std::string> readPreLoadRes(std::string_view file, std::string_view key);
inline std::vector<std::string> readPreLoadImages(std::string_view file) {
  return readPreLoadRes(file, layoutKey::images);
}
inline std::vector<std::string> readPreLoadAnis(std::string_view file) { return readPreLoadRes(file, layoutKey::anis); }
inline std::vector<std::string> readPreLoadSounds(std::string_view file) {
  return readPreLoadRes(file, layoutKey::sounds);
}
inline std::vector<std::string> readPreLoadSheetImages(std::string_view file) {
  return readPreLoadRes(file, layoutKey::sheetimages);
}

/// The action files that an action-set file plays, each once.
std::vector<std::string> getActFiles(std::string_view actionSetPath);

/// The coats, or the pets, whose pictures the file names.
std::vector<int> decodeActFile(std::string_view file, bool pets);

/// Loads every sheet that the file needs.
void loadActRes(std::string_view file);

std::vector<std::string> getSpriteFrameNameWithSheetFile(std::string_view sheetPath);

}  // namespace Utility
