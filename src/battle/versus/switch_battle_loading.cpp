/*
 * Shows the two starting heroes while a step counter, advanced by the frame callback, carries out
 * the change of bout. The counter stands still for the first second, then rises by one a frame,
 * and certain values run a phase.
 */
#include "battle/versus/switch_battle_loading.h"

#include "battle/record/bouts.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"

namespace {

constexpr float shownSeconds = 1;
// With a clearing phase the count starts at 0: clearing runs at 1, loading at 5 and starting at 6,
// with three idle frames between the first two. Without one it starts at 5, so the first step is
// already 6 and loading is skipped too.
constexpr int clearingStep = 1, loadingStep = 5, startingStep = 6;
constexpr float figureScale = 1.3f;
constexpr std::string_view emblemFile = "ui-vs.act";

void showTeam(UILayer& card, const BattleInfo& bout, Side side) {
  const BattleHero& hero = startingHero(bout, side);
  const bool isLeft = side == Side::Left;
  card.setText(sidedName("lab_league_name", side), isLeft ? bout.sName1 : bout.sName2);
  card.setText(sidedName("lab_name", side), hero.sName);

  ActionSprite* figure = Utility::addChildInCenterPos(
      card.node(sidedName("pos", side)),
      Utility::getVsActSpriteWithCoat(1, Utility::getCoatId(hero.iCoatId), hero.iCoatEvoLevel > 0));
  // A negative horizontal scale mirrors the right figure, so that the two face opposite ways.
  figure->setScale(isLeft ? figureScale : -figureScale, figureScale);
  figure->playAni(PlayMode::Loop);
}

}  // namespace

void SwitchBattleLoading::preload(PreloadList& list, const BattleInfo& bout) {
  list.addLayout(routeTable().layoutOf(LayoutId::VersusCard));
  list.addActionFile(emblemFile);
  // Has to name the same coats as `showTeam`, or the card would draw figures that were not read
  // ahead.
  for (Side side : bothSides) preloadVsFigure(list, 1, Utility::getCoatId(startingHero(bout, side).iCoatId));
}

// A card without its layout must still start the bout, so nothing here can fail.
SwitchBattleLoading::SwitchBattleLoading(const BattleInfo& bout, BoutChange change)
    : change_(std::move(change)), stepCount_(change_.clear ? 0 : loadingStep) {
  initLayerWithMapFile(routeTable().layoutOf(LayoutId::VersusCard));
  ActionSprite* emblem = addChild(ActionSprite::spriteWithActionFile(emblemFile));
  emblem->setPosition(toLocal(Utility::getScreenSize().centre()));
  emblem->playAni(PlayMode::Times, 1, false);
  for (Side side : bothSides) showTeam(*this, bout, side);
  everyFrame("loading", [this](float seconds) { loading(seconds); });
}

void SwitchBattleLoading::loading(float seconds) {
  switchTime_ += seconds;
  if (switchTime_ <= shownSeconds) return;
  ++stepCount_;
  if (stepCount_ == clearingStep) change_.clear();
  if (stepCount_ == loadingStep) change_.load();
  if (stepCount_ == startingStep) {
    // The card closes only after the bout has been started.
    change_.start();
    handleClose();
  }
}
