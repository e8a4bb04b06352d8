/*
 * Works out which pictures, sheets, animations and sounds a fight record needs, and loads them.
 * BattleResourceReading goes from the record's cues to clips, from the clips to action sets, from
 * those to action files, and from the files to the lists in BattleResources. Each stage is
 * complete before the next begins, and its position is kept in the object, so readUntil can stop
 * at a deadline and resume in a later frame. The free functions then load what was listed:
 * pictures first, and animations after them.
 */
#include "battle/record/battle_resources.h"

#include <fmt/format.h>

#include <utility>

#include "battle/record/bouts.h"
#include "battle/record/clip_paths.h"
#include "battle/record/record_decoder.h"
#include "core/constants/layout_words.h"
#include "core/item_ids.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/text.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"
#include "ui/action/animations.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/preload.h"

using Utility::mergeVector;

namespace {

using Names = std::vector<std::string>;

/// Every skeleton's clips need the same effects, so the first one's speak for all.
constexpr int sampleSkeleton = 1;

// Clips that a cue needs whoever fights. Kinds that are missing here, such as Dodge or Death, add
// something only through figureClipsOf, when the fighters are known.
Names clipsOf(const Cue& cue) {
  using namespace clipPath;
  const int number = cue.number;
  switch (cue.kind) {
    case CueKind::Attack:
      return {getSkillEffectPath(cue.side, number), getSkillPreEffectPath(cue.side, number),
              getAttackPath(sampleSkeleton, number)};
    case CueKind::Kill: return {getKillEffectPath(cue.side, number), getKillPath(sampleSkeleton, number)};
    case CueKind::KillHit: return {getSSWasHitEffectPath(number), getSSWasHitPath(number)};
    case CueKind::Hit: return {getWasHitPath(sampleSkeleton, number), getWasHitEffectPath(cue.side, number)};
    case CueKind::BuffAppear: return {getBuffAppearPath(number)};
    case CueKind::BuffTrigger: return {getBuffTriggerPath(number)};
    case CueKind::BuffDisappear: return {getBuffDisappearPath(number)};
    case CueKind::PetBlock: return {getPetBlockPath(sampleSkeleton)};
    case CueKind::Passive: {
      std::string clip = getPassivePath(number);
      // An empty path must not get into the list, since readUntil opens every entry as a plist.
      return clip.empty() ? Names{} : Names{std::move(clip)};
    }
    default: return {};
  }
}

/// What a clip plays: each of its parts may name an action set of its own, as a block's shield beside the figure.
Names actionSetsOf(const std::string& clip) {
  Names sets;
  for (const auto& part : engine::cachedPlist(clip)->entries()) {
    const std::string& set = part.value[layoutKey::actSetPath].text();
    if (!set.empty()) Utility::addValueToVector(sets, set);
  }
  return sets;
}

/// The clips that a fighter of the cue's side plays in its own skeleton, or its pet in the pet's.
Names figureClipsOf(const Cue& cue, const BattleInfo& fighters) {
  using namespace clipPath;
  Names clips;
  // The cue gives a side but not which hero acts, so the clip is listed for the whole team. Three
  // heroes with coat types 1, 1 and 2 give two clips for one Attack, as repeats are dropped.
  for (const BattleHero& hero : teamOf(fighters, cue.side)) {
    const int coat = hero.iCoatType, pet = Utility::getPetType(hero.iPetType), number = cue.number;
    std::string clip;
    switch (cue.kind) {
      case CueKind::Attack: clip = getAttackPath(coat, number); break;
      case CueKind::Kill: clip = getKillPath(coat, number); break;
      case CueKind::Hit: clip = getWasHitPath(coat, number); break;
      case CueKind::RunBack: clip = getRunBackPath(coat); break;
      case CueKind::Dodge: clip = getMissPath(coat); break;
      case CueKind::Block: clip = getBlockPath(coat); break;
      case CueKind::Death: clip = getDeadPath(coat); break;
      case CueKind::Win: clip = getWinPath(coat); break;
      // A hero without a pet look leaves the clip empty, and the check after the switch skips it.
      case CueKind::PetAttack: clip = pet != noLook ? getPetAttackPath(pet) : ""; break;
      case CueKind::PetSkill: clip = pet != noLook ? getPetSkillAttackPath(pet) : ""; break;
      case CueKind::PetBlock: clip = pet != noLook ? getPetBlockPath(pet) : ""; break;
      default: break;
    }
    if (!clip.empty()) Utility::addValueToVector(clips, clip);
  }
  return clips;
}

Names skillImagesOf(const Cue& cue) {
  // The number is padded to two digits: 7 gives skill07.png and 12 gives skill12.png.
  if (cue.kind == CueKind::Attack) return {Utility::getAniImagesPath(fmt::format("skill{:02}.png", cue.number))};
  if (cue.kind != CueKind::Kill && cue.kind != CueKind::KillHit) return {};
  return {Utility::getAniImagesPath("SuperSlay1_beiji1.png"), Utility::getAniImagesPath("SuperSlay.png")};
}

void addNeedsOf(const std::string& actionFile, BattleResources& resources) {
  mergeVector(resources.images, Utility::readPreLoadImages(actionFile));
  mergeVector(resources.animations, Utility::readPreLoadAnis(actionFile));
  mergeVector(resources.sounds, Utility::readPreLoadSounds(actionFile));
  mergeVector(resources.sheets, Utility::readPreLoadSheetImages(actionFile));
}

}  // namespace

// Even without a deadline readUntil returns false after it hands the action sets, and later the
// action files, to the parsing thread. The loop therefore takes up to three calls.
BattleResources preLoadRes(std::string_view record, int background) {
  BattleResourceReading reading(record, background);
  while (!reading.readUntil(std::chrono::steady_clock::time_point::max())) {
  }
  return reading.resources();
}

BattleResourceReading::BattleResourceReading(std::string_view record, int background, const BattleInfo* fighters) {
  // Backgrounds count from 0 but their files from 1, so background 5 needs fight_bg6.png.
  resources_.sheets = {Utility::getAniImagesPath(fmt::format("fight_bg{}.png", background + 1))};
  // The opening clip belongs to no cue, as playStartFight runs it for each fighter that enters, so
  // it is added here.
  if (fighters) {
    for (Side side : bothSides) {
      for (const BattleHero& hero : teamOf(*fighters, side)) {
        Utility::addValueToVector(figureClips_, clipPath::getStartFightPath(hero.iCoatType));
      }
    }
  }
  for (const RecordStep& step : decodeRecord(record)) {
    for (const Cue& cue : step) {
      mergeVector(clips_, clipsOf(cue));
      mergeVector(resources_.images, skillImagesOf(cue));
      if (fighters) mergeVector(figureClips_, figureClipsOf(cue, *fighters));
    }
  }
  // Merged in a copy, because readUntil walks the two lists separately, each with its own counter.
  std::vector<std::string> clips = clips_;
  mergeVector(clips, figureClips_);
  engine::readPlistsAhead(clips);
}

// Every clip's action files are listed before the first of them is read, as the lists' order depends on it.
bool BattleResourceReading::readUntil(std::chrono::steady_clock::time_point deadline) {
  // The first check in a call never stops it, so a deadline already past still lets one item
  // through. All the loops share this one allowance, and repeated calls are sure to reach the end.
  auto timeIsUp = [deadline, first = true]() mutable {
    return !std::exchange(first, false) && std::chrono::steady_clock::now() >= deadline;
  };
  for (; clipsRead_ < clips_.size(); ++clipsRead_) {
    if (timeIsUp()) return false;
    mergeVector(sets_, actionSetsOf(clips_[clipsRead_]));
  }
  for (; figureClipsRead_ < figureClips_.size(); ++figureClipsRead_) {
    if (timeIsUp()) return false;
    mergeVector(sets_, actionSetsOf(figureClips_[figureClipsRead_]));
  }
  // Asked once, when the set list can no longer grow. With no sets there is nothing to wait for,
  // and the same call goes on.
  if (!std::exchange(setsAsked_, true) && !sets_.empty()) {
    engine::readPlistsAhead(sets_);
    return false;
  }
  // A set's files come in the order of the first clip that plays it, as when each clip's were listed in turn.
  for (; setsRead_ < sets_.size(); ++setsRead_) {
    if (timeIsUp()) return false;
    mergeVector(resources_.actionFiles, Utility::getActFiles(sets_[setsRead_]));
  }
  if (!std::exchange(actionFilesAsked_, true) && !resources_.actionFiles.empty()) {
    std::vector<std::string> paths;
    for (const std::string& file : resources_.actionFiles) paths.push_back(Utility::getActionPath(file));
    engine::readPlistsAhead(paths);
    return false;
  }
  for (; actionFilesRead_ < resources_.actionFiles.size(); ++actionFilesRead_) {
    if (timeIsUp()) return false;
    addNeedsOf(resources_.actionFiles[actionFilesRead_], resources_);
  }
  // Runs once, after the last action file, because each file may still add animations. Every
  // animation needs the sheet of its own name, and a call after the end just returns true.
  if (!std::exchange(done_, true)) {
    for (const std::string& animation : resources_.animations) {
      Utility::addValueToVector(resources_.sheets, Utility::getAniImagesPath(animation + ".png"));
    }
  }
  return true;
}

void loadSoundsAndLooks(const BattleResources& resources, const BattleInfo& battle) {
  // The sample skeleton's look is loaded whatever the heroes wear, as clipsOf always names clips
  // of that skeleton.
  Utility::loadCoatImages(sampleSkeleton, 0);
  for (Side side : bothSides) {
    for (const BattleHero& hero : teamOf(battle, side)) {
      Utility::loadCoatImages(hero.iCoatType, Utility::getCoatId(hero.iCoatId));
      Utility::loadPetImages(hero.iPetType, Utility::getPetId(hero.iPetId));
    }
  }
  for (const std::string& sound : resources.sounds) Utility::preLoadSoundEffect(sound);
}

// Lists the same coats and pets as loadSoundsAndLooks. Keep the two in step, or a look added there
// alone gets no early parsing.
void readLooksAhead(const BattleInfo& battle) {
  std::vector<std::string> sheets = Utility::coatSheets(sampleSkeleton, 0);
  for (Side side : bothSides) {
    for (const BattleHero& hero : teamOf(battle, side)) {
      mergeVector(sheets, Utility::coatSheets(hero.iCoatType, Utility::getCoatId(hero.iCoatId)));
      mergeVector(sheets, Utility::petSheets(hero.iPetType, Utility::getPetId(hero.iPetId)));
    }
  }
  std::vector<std::string> paths;
  for (const std::string& sheet : sheets) {
    // Sheets are listed by their .png, while the description to parse is the .plist of the same
    // name.
    paths.push_back(Utility::imageSheetPath(Utility::replaceString(sheet, ".png", ".plist")));
  }
  engine::readPlistsAhead(paths);
}

// Sheets go before single images, because the second loop skips a picture that a loaded sheet
// already offers as a sprite frame. Files that do not exist are passed over as well.
void loadPictures(const BattleResources& resources) {
  for (const std::string& sheet : resources.sheets) {
    Utility::loadImageSheet(Utility::replaceString(sheet, ".png", ".plist"));
  }
  for (const std::string& image : resources.images) {
    const std::string path = Utility::getImagePath(image);
    if (!Utility::getSpriteFrame(path) && engine::textureCache().exists(path)) engine::textureCache().load(path);
  }
}

// The battle route calls this just before it builds the scene. For a chosen bout its preload
// leaves the resources empty, so nothing is created again.
void buildAnimations(const BattleResources& resources) {
  for (const std::string& animation : resources.animations) Utility::createAniWithName(animation);
}
