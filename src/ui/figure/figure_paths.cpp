/*
 * Turns the numbers of a look into the names of its sheets, pictures and action files, and loads
 * sheets into the frame cache. Lists name a sheet by its ".png" file, while loading goes by the
 * ".plist" of the same name, so the loaders swap the ending. The functions that answer a hero's or
 * pet's action path mostly load the skeleton's sheet on the way, and the plain file-name functions
 * load nothing.
 */
#include "ui/figure/figure_paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/text.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist.h"

namespace Utility {
namespace {

// By tag. Both hands show the right hand's picture, and the two weapons have no name here.
constexpr std::array coatParts{"head",  "head2", "body", "larm", "rarm", "rhand",
                               "rhand", "lleg",  "rleg", "",     "",     "extra1"};
constexpr std::array petParts{"head", "arm1", "arm2", "arm3", "arm4", "tail", "chin", "body", "rwing"};

std::string coatSheet(int number) { return fmt::format("coatImages/coat{}", number); }

std::string petSheet(int number) { return fmt::format("coatImages/pet{}", number); }

/// The pet whose pictures a skeleton was drawn with.
int petOfSkeleton(int petType) {
  // Skeletons 2, 3 and 4 go with pets 3, 5 and 6, so `petSheets(2, 0)` names the sheet of pet 3.
  // Another number stands for itself, and so does 0, which `petSheets` then drops.
  switch (petType) {
    case 2: return 3;
    case 3: return 5;
    case 4: return 6;
    default: return petType;
  }
}

std::string heroAction(std::string_view action, int coatType) {
  loadCoatImages(coatType, 0);
  return fmt::format("{}-{}.act", action, coatType);
}

float attackDelay(std::string_view kind, int number) {
  const auto delays = engine::cachedPlist("fightScript/effect_delaytime.plist");
  // The kind and the number are run together into one key: skill 7 is looked up as "skill7".
  return (*delays)[fmt::format("{}{}", kind, number)]["attack"].real();
}

}  // namespace

std::string imageSheetPath(std::string_view name) { return findResource(folder::language, getImagePath(name)); }

void loadImageSheet(std::string_view name) {
  const std::string path = imageSheetPath(name);
  // A fight's loader loads the sheets of its figures again and again: one that is held asks nothing of the disk.
  if (engine::frameCache().hasSheet(path)) return;
  // A sheet without a file is not remembered as missing, so the next call for it looks on the disk
  // again.
  if (engine::files::exists(path)) engine::frameCache().addSheet(path);
}

std::vector<std::string> coatSheets(int coatType, int coatId) {
  std::vector<std::string> sheets;
  // Type 1 with coat 12 names "coatImages/coat1.png" and "coatImages/coat12.png". With coat 0 only
  // the first is left, which is how `heroAction` loads a skeleton's own pictures alone.
  for (int number : {coatType, coatId}) {
    if (number > 0) addValueToVector(sheets, coatSheet(number) + ".png");
  }
  return sheets;
}

std::vector<std::string> petSheets(int petType, int petId) {
  std::vector<std::string> sheets;
  for (int number : {petOfSkeleton(petType), petId}) {
    if (number > 0) addValueToVector(sheets, petSheet(number) + ".png");
  }
  return sheets;
}

void loadCoatImages(int coatType, int coatId) {
  for (const std::string& sheet : coatSheets(coatType, coatId)) loadImageSheet(replaceString(sheet, ".png", ".plist"));
}

bool readCoatSheetsAhead(int coatType, const std::vector<int>& coatIds) {
  std::vector<std::string> paths;
  for (const int coatId : coatIds) {
    // A look that lacks just one of its two sheets still puts both in the list; only a look with
    // nothing left to load is passed over.
    if (hasCoatImages(coatType, coatId)) continue;
    for (const std::string& sheet : coatSheets(coatType, coatId)) {
      addValueToVector(paths, imageSheetPath(replaceString(sheet, ".png", ".plist")));
    }
  }
  engine::readPlistsAhead(paths);
  return !paths.empty();
}

bool hasCoatImages(int coatType, int coatId) {
  return std::ranges::all_of(std::array{coatType, coatId}, [](int number) {
    // A number of 0 or below counts as loaded, to agree with `coatSheets`, which names no sheet
    // for it. Otherwise such a look would seem unloaded for good.
    return number <= 0 ||
           engine::frameCache().hasSheet(findResource(folder::language, getImagePath(coatSheet(number) + ".plist")));
  });
}

void loadPetImages(int petType, int petId) {
  for (const std::string& sheet : petSheets(petType, petId)) loadImageSheet(replaceString(sheet, ".png", ".plist"));
}

void preLoadCurCoatImages(std::vector<std::string>& list, int coatType, int coatId) {
  if (coatId <= 0) return;
  addValueToVector(list, coatSheet(coatId) + ".png");
  addValueToVector(list, coatSheet(coatType) + ".png");
}

void preLoadCurPetImages(std::vector<std::string>& list, int petItemId) {
  if (petItemId == 0) return;
  addValueToVector(list, petSheet(getPetId(petItemId)) + ".png");
  addValueToVector(list, coatSheet(static_cast<int>(ItemKind::Pet)) + ".png");
}

std::string getWaitActionPath(int coatType) { return heroAction("wait", coatType); }

std::string getRunActionPath(int coatType) { return heroAction("run", coatType); }

std::string getWinActionPath(int coatType) { return heroAction("win", coatType); }

std::string getDieActionPath(int coatType) {
  loadCoatImages(coatType, 0);
  // Every skeleton falls by the same file, so the type decides only which sheet is loaded.
  return "lost.act";
}

std::string getPetWaitActionPath(int petType) {
  loadPetImages(petType, 0);
  return petWaitActionFile(petType);
}

std::string petWaitActionFile(int petType) { return fmt::format("pet-wait-{}.act", petType); }

std::vector<std::string> standingActionFiles(int coatType) {
  return {fmt::format("wait-{}.act", coatType), fmt::format("win-{}.act", coatType), "lost.act"};
}

std::string getImageNameWithPartsTag(int tag, int coatId, int weaponId) {
  using namespace partTag;
  // Weapons are tested first because their tags, 10 and 11, lie inside the coat's range of 1 to
  // 12, where the table has only empty names for them. Past this line the tag less the first of
  // its range is the index: tag 3 of coat 12 gives "npc-12-body.png", and tag 51 of pet 4 gives
  // "pet-4-arm1.png".
  if (tag == weapon || tag == secondWeapon) return fmt::format("weapon{}-1.png", weaponId);
  if (tag >= firstCoatPart && tag <= lastCoatPart) {
    return fmt::format("npc-{}-{}.png", coatId, coatParts[tag - firstCoatPart]);
  }
  if (tag >= firstPetPart && tag <= lastPetPart) {
    return fmt::format("pet-{}-{}.png", coatId, petParts[tag - firstPetPart]);
  }
  return {};
}

std::string getNewImageNameWithChoatId(std::string_view name, int coatId) {
  for (std::string_view head : {"-head.png", "-head2.png"}) {
    // The match may stand anywhere in the name, and the whole name is replaced, so
    // "npc-3-head2.png" for coat 12 becomes "npc-12-head2.png". The two endings cannot be mistaken
    // for each other, since each includes its ".png".
    if (name.find(head) != name.npos) return fmt::format("npc-{}{}", coatId, head);
  }
  return std::string(name);
}

std::string getWeaponEffectPath(int weaponId) {
  return fmt::format("{}fightScript/weaponEffect/{}.plist", getResPath(), weaponId);
}

float getSkillAttDelayTime(int skill) { return attackDelay("skill", skill); }

float getKillAttDelayTime(int kill) { return attackDelay("superkill", kill); }

}  // namespace Utility
