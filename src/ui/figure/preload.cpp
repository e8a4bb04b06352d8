/*
 * Reads the comma-separated lists in which layouts and action files name their pictures, sheets
 * and animations, and loads what an action file needs. `loadActRes` brings the lists together:
 * sheets named outright, sheets of animations, and those of the coats and pets whose numbers stand
 * in picture names.
 */
#include "ui/figure/preload.h"

#include "core/constants/layout_words.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "core/split.h"
#include "core/text.h"
#include "platform/engine/resource/plist.h"
#include "ui/figure/figure_paths.h"

namespace Utility {
namespace {

constexpr auto none = std::string_view::npos;

/// The number between `prefix` and the last "-": 12 in "npc-12-head.png". 0 when there is none.
int lookInName(std::string_view picture, std::string_view prefix) {
  const std::size_t start = picture.find(prefix);
  if (start == none) return 0;
  const std::size_t digits = picture.find_first_of("0123456789", start);
  // The digits must come before the last "-". In "npc-head2.png" the first digit comes after it,
  // so the answer is 0, and a name without digits gives 0 too, as "not found" is the largest
  // position there is.
  return digits < picture.rfind('-') ? toInt(picture.substr(digits)) : 0;
}

}  // namespace

std::vector<std::string> readPreLoadRes(std::string_view file, std::string_view key) {
  const bool isLayout = file.find(".map") != none;
  // A name with neither ending gives an empty list before any file is opened.
  if (!isLayout && file.find(".act") == none) return {};
  const auto root = engine::cachedPlist(isLayout ? getMapPath(file) : getActionPath(file));
  return splitString((*root)[key].text(), ",");
}

std::vector<std::string> getActFiles(std::string_view actionSetPath) {
  std::vector<std::string> files;
  const auto root = engine::cachedPlist(actionSetPath);
  for (const auto& entry : root->entries()) {
    for (const std::string& member : splitString(entry.value[layoutKey::actSpriteKeySet].text(), ",")) {
      addValueToVector(files, entry.value[layoutKey::actSpriteSet][member][layoutKey::actFile].text());
    }
  }
  return files;
}

std::vector<int> decodeActFile(std::string_view file, bool pets) {
  std::vector<int> ids;
  for (const std::string& picture : readPreLoadImages(file)) {
    if (const int id = lookInName(picture, pets ? "pet-" : "npc-"); id > 0) addValueToVector(ids, id);
  }
  return ids;
}

void loadActRes(std::string_view file) {
  std::vector<std::string> sheets = readPreLoadSheetImages(file);
  for (const std::string& animation : readPreLoadAnis(file)) {
    addValueToVector(sheets, getAniImagesPath(animation + ".png"));
  }
  for (const std::string& sheet : sheets) {
    if (sheet.find(".png") != none) loadImageSheet(replaceString(sheet, ".png", ".plist"));
  }
  // Type 0 makes `coatSheets` and `petSheets` leave the skeleton out, so just the look's own sheet
  // is loaded.
  for (int coat : decodeActFile(file, false)) loadCoatImages(0, coat);
  for (int pet : decodeActFile(file, true)) loadPetImages(0, pet);
}

std::vector<std::string> getSpriteFrameNameWithSheetFile(std::string_view sheetPath) {
  std::vector<std::string> names;
  const engine::Plist sheet = engine::readPlist(sheetPath);
  for (const auto& frame : sheet[layoutKey::frames].entries()) names.push_back(frame.key);
  return names;
}

}  // namespace Utility
