/*
 * Collects the pictures of a coming bout in stages, driven by one `advance` call a frame. The
 * record's files are read first, then the parts inside its clips are listed, then the looks, marks
 * and card are added, and at last the whole list is requested at once. From there only the count
 * of unanswered pictures matters.
 */
#include "battle/versus/bout_pictures.h"

#include <fmt/format.h>

#include <chrono>

#include "battle/record/bouts.h"
#include "battle/scene/battle_role.h"
#include "battle/versus/switch_battle_loading.h"
#include "core/item_ids.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/router/route_table.h"

namespace {

/// What reading ahead may take of a frame of the bout that plays meanwhile.
constexpr auto shareOfAFrame = std::chrono::microseconds(500);

}  // namespace

void preloadFighterMarks(PreloadList& list, const BattleInfo& battle) {
  list.addImages({"fight-UI/gou.png", "fight-UI/tiaoguo.png", "shadow.png"});
  list.addFiles(EmhBattleRole::valuePictures());
  for (Side side : bothSides) {
    for (const BattleHero& hero : teamOf(battle, side)) {
      list.addImages({ActionSprite::weaponPicture(Utility::getWeaponId(hero.iCoatType, hero.iWeaponId))});
      if (Utility::getPetType(hero.iPetType) != noLook) list.addActionFile("pet-shadow.act");
      if (hero.iWizardSkillId > 0) {
        list.addActionFile("ui-tuteng.act");
        list.addImages({fmt::format("wushi/tuten{}.png", hero.iWizardSkillId)});
      }
    }
  }
}

// The reading gets a pointer to the member copy, not to the caller's bout, so `bout_` has to be
// declared before `reading_`.
BoutPictures::BoutPictures(const BattleInfo& bout, int background)
    : bout_(bout), reading_(bout_.sVideo, background, &bout_) {}

bool BoutPictures::advance() {
  // After the request nothing is listed again; the answers alone bring the count down.
  if (asked_) return held_->unread == 0;
  const auto deadline = std::chrono::steady_clock::now() + shareOfAFrame;
  if (!filesRead_) {
    filesRead_ = reading_.readUntil(deadline);
    // Listing waits for the next call even if the files were finished in this one, and so begins
    // with a fresh deadline.
    return false;
  }
  // What the clips' parts show, which their files' lists leave out.
  const std::vector<std::string>& files = reading_.resources().actionFiles;
  // The first file of a call is listed whatever the time, so each frame makes progress;
  // `partsListed_` keeps the place between calls.
  for (bool first = true; partsListed_ < files.size(); ++partsListed_, first = false) {
    if (!first && std::chrono::steady_clock::now() >= deadline) return false;
    pictures_.addFiles(ActionSprite::pictureFiles(files[partsListed_]));
  }
  listPictures();
  askForPictures();
  return held_->unread == 0;
}

// The fighters' looks, the clips' pictures and sheets, and the card's two heroes in their poses.
void BoutPictures::listPictures() {
  const BattleResources& resources = reading_.resources();
  pictures_.addImages(resources.images);
  pictures_.addSheets(resources.sheets);
  pictures_.addSheets(Utility::coatSheets(1, 0));
  for (Side side : bothSides) {
    for (const BattleHero& hero : teamOf(bout_, side)) {
      pictures_.addSheets(Utility::coatSheets(hero.iCoatType, Utility::getCoatId(hero.iCoatId)));
      pictures_.addSheets(Utility::petSheets(hero.iPetType, Utility::getPetId(hero.iPetId)));
    }
  }
  preloadFighterMarks(pictures_, bout_);
  pictures_.addLayout(routeTable().layoutOf(LayoutId::BattleBackground));
  SwitchBattleLoading::preload(pictures_, bout_);
}

void BoutPictures::askForPictures() {
  asked_ = true;
  const std::vector<std::string> paths = pictures_.filesWithSheets();
  // The count is set before the request, so answers count down from the full number. With no paths
  // it is 0 and `advance` is true at once.
  held_->unread = paths.size();
  // The answer holds `held_` itself rather than this object. A picture that failed to load is not
  // kept but still counted, or the bout would wait for it forever.
  engine::textureCache().readAheadAsync(paths, [held = held_](engine::TexturePtr picture) {
    if (picture) held->pictures.push_back(std::move(picture));
    --held->unread;
  });
}
