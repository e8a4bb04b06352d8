#include "screens/adventure/atlas/atlas_wipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "client/atlas/atlas.h"
#include "client/atlas/atlas_requests.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "screens/adventure/atlas/wipe_report.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/rewards.h"

namespace {

/// The fights of each option.
constexpr int whileEnergyLasts = 0;
constexpr std::array fightCounts{whileEnergyLasts, 4, 20};

constexpr Color chosenColor{186, 74, 2};
constexpr float pauseBetweenFights = 0.1f;

std::string backgroundOf(int option) { return fmt::format("bg_choose{}", option + 1); }
std::string checkOf(int option) { return fmt::format("btn_choose{}", option + 1); }

void setPicture(Sprite* sprite, std::string_view picture) {
  Utility::resetSpriteTexture(sprite, Utility::getImagePath(picture));
}

int fightsOf(int option) {
  if (fightCounts[option] != whileEnergyLasts) return fightCounts[option];
  return std::max(Utility::getCurEnergy() / std::max(g_atlas_iEnergyLevel, 1), 1);
}

bool isOnMap(MapStage stage) { return stage.level >= 0 && stage.level < valueAt(iLevelCount, stage.chapter, 0); }

}  // namespace

bool AtlasWipe::init() {
  atlasLayer_ = dynamic_cast<AtlasLayer*>(father());
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AtlasWipe))) return false;
  clearWipeResults();

  resultList_ = addListOver(node("layer_info"));
  bindOptions();
  autoSell_.bindBox(*this, "bg_choose4", "btn_choose4", Choice::tickBox(), [this](bool sells) { showAutoSell(sells); });
  onTap("btn_close", &AtlasWipe::doClose);
  onTap("btn_wipe", &AtlasWipe::doWipe);

  listen(event::refreshAtlasWipe, &AtlasWipe::event_refreshinfo);
  listen(event::wipeContinue, [this] { after("next_fight", pauseBetweenFights, [this] { handleContinueWipe(); }); });
  listen(event::fail, [this] { setEnabled("btn_wipe", true); });
  Utility::checkTeach(*this);
  return true;
}

void AtlasWipe::bindOptions() {
  for (int option = 0; option < std::ssize(fightCounts); ++option) {
    const PressLook look{[this, option](Node*) { handleSelectOption(option); },
                         [this, option](Node*) { handleUnSelectOption(option); }};
    addTab(backgroundOf(option), look, [] {});
    if (fightCounts[option] == whileEnergyLasts) continue;
    setText(fmt::format("lab_choose{}", option + 1), word("atlasWord.plist", "wipe2", fightCounts[option]));
  }
  // The first option starts selected, and so chosen: Start fights at once.
  selectedInTouchGroup(backgroundOf(0));
}

void AtlasWipe::handleSelectOption(int option) {
  chosenOption_ = option;
  Utility::setSpriteColorTexture(node<Sprite>(backgroundOf(option)), chosenColor);
  setPicture(node<Sprite>(checkOf(option)), "atlas/yuan-2.png");
}

void AtlasWipe::handleUnSelectOption(int option) {
  setPicture(node<Sprite>(backgroundOf(option)), "atlas/z-6.png");
  setPicture(node<Sprite>(checkOf(option)), "atlas/yuan-1.png");
}

void AtlasWipe::showAutoSell(bool sells) {
  Sprite* background = node<Sprite>("bg_choose4");
  sells ? Utility::setSpriteColorTexture(background, chosenColor) : Utility::setSpriteNormalTexture(background);
}

void AtlasWipe::doWipe() {
  if (!chosenOption_ || !isOnMap(chosenStage())) return;
  fightsLeft_ = fightsOf(*chosenOption_);
  clearWipeResults();
  event_refreshinfo();
  Middle::setFlurryEvent("atlas_autofight", "stage", chosenStage().number(), "wipecount", fightsLeft_, "autosell",
                         autoSell_.ticked());
  if (fightOnce()) setEnabled("btn_wipe", false);
}

void AtlasWipe::handleContinueWipe() {
  const bool goesOn = --fightsLeft_ > 0 && fightOnce();
  if (!goesOn) setEnabled("btn_wipe", true);
}

bool AtlasWipe::fightOnce() {
  if (!Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) return false;
  AtlasRequests::sendAtlasRepeatFight(chosenStage().number(), autoSell_.ticked());
  return true;
}

void AtlasWipe::event_refreshinfo() {
  if (resultList_) showWipeReport(*resultList_, client().atlas.atlasWipeResults);
}

void AtlasWipe::doClose() {
  if (atlasLayer_) atlasLayer_->openOverMap(LayerId::AtlasLevel);
  handleClose();
  Utility::showLevelUp(nullptr);
}
