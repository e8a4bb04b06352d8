/*
 * Lays the carnival's stages on a draggable strip and lets the player fight just the one that the
 * progress points to. A tap raises `fighting_`, asks for the fight and sends the request; then
 * either the battle's replay event turns that flag into `leavingForFight_`, or a refusal withdraws
 * the fight and gives the button back. The hold on the fight's return, taken in init, is released
 * when the layer closes or is cleaned up, unless its own fight is what replaces it.
 */
#include "screens/adventure/carnival/carnival_level_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/global_event.h"
#include "client/atlas/atlas_requests.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/adventure/atlas/stage_strip.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

constexpr int iconZ = 2;
constexpr float iconScale = 0.8f * 0.8f;
constexpr int bossEvery = 5;
constexpr Color lockedTint{128, 128, 128};
/// A carnival that is closed refuses a fight with this.
constexpr int carnivalClosed = 12;

/// "actatlas" counts every stage that the player has won; "actfb" is the number of stages of a round.
int readProgress() {
  const int won = client().getMyIntVar(var::actAtlas);
  const int round = client().systemBuff.actfb;
  // With rounds of 10 stages, 23 wins give 3, and 20 wins give 0, the start of a new round.
  // Without a round length the bare count is used, since a remainder by zero is undefined.
  return round > 0 ? won % round : won;
}

constexpr std::string_view bossIcon = "others/coatIcon/boss.png", stageDigits = "atlas/level-num.png";
constexpr std::string_view openStage = "youlechang/level-y-di.png", lockedStage = "youlechang/level-y-di2.png";

// Takes the stage from 0 but shows it from 1, so stage 4 is number 5 and gets the boss's picture
// in place of digits.
Owned<Node> createStageIcon(int stage, bool locked) {
  const int number = stage + 1;
  if (number % bossEvery == 0) {
    Owned<Sprite> boss = piece::image(bossIcon);
    boss->setScale(iconScale);
    if (locked) Utility::setSpriteGrayTexture(boss.get());
    return boss;
  }
  auto label = GlyphLabel::create(std::to_string(number), Utility::getImagePath(stageDigits), {42, 58}, '0');
  label->setScale(iconScale);
  if (locked) Utility::setLabAtlasColorTexture(label.get(), lockedTint);
  return label;
}

}  // namespace

void CarnivalLevelLayer::preload(PreloadList& list) {
  list.addImages({std::string(bossIcon), std::string(stageDigits), std::string(openStage), std::string(lockedStage)});
}

bool CarnivalLevelLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::CarnivalLevel))) return false;
  fightReturn::hold(SceneId::Carnival);

  Node& strip = *node("layer_drag");
  strip.setAnchor(anchor::bottomLeft);
  strip.setSize(size());
  setDragNode(&strip);
  // Must be read before the stages are added: each one compares itself with it to look open,
  // locked or next.
  progress_ = readProgress();
  // The layout sets the number of stages: the first number without a button ends the loop.
  for (int stage = 0; find(fmt::format("btn_level{}", stage + 1)); ++stage) addStage(strip, stage);
  // Past the last stage there is nothing to fight, and the strip rests on the last.
  const int shown = std::min(progress_, static_cast<int>(stageButtons_.size())) - 1;
  // With 10 buttons, a progress of 12 rests on index 9, the last; a progress of 3 rests on 2, the
  // stage won last; a progress of 0 gives -1, which is no button's index.
  stageStrip::slideIn(strip, stageStrip::restingX(strip, stageButtons_, shown));
  addCloseButton();

  // Only a fight asked for here counts as leaving for it. Lowering `fighting_` in the same step
  // also makes any later refusal a no-op.
  listen(event::replayBattle, [this] { leavingForFight_ = std::exchange(fighting_, false); });
  listen(event::actAtlasFightRefused, [this](int code) { fightRefused(code != carnivalClosed); });
  // Not enough money never reaches the fight's row.
  listen(event::fail, [this] { fightRefused(); });
  listen(event::showRoleInfo, [] { GlobalEvent::showRoleInfoLayer(nullptr); });
  Utility::checkTeach(*this);
  return true;
}

void CarnivalLevelLayer::addStage(Node& strip, int stage) {
  Sprite* button = node<Sprite>(fmt::format("btn_level{}", stage + 1));
  stageButtons_.push_back(button);
  onTap(button, [this, stage] { doFight(stage); });
  const bool locked = stage > progress_;
  Utility::resetSpriteTexture(button, Utility::getImagePath(locked ? lockedStage : openStage));
  // The icon hangs on the strip, not on the button, so the button's centre is converted to the
  // strip's coordinates.
  const Point middle = Utility::getPositionInDesNode(&strip, button, anchor::centre);
  piece::put(strip, createStageIcon(stage, locked), anchor::centre, middle, iconZ);
  node(fmt::format("btn_wipe{}", stage + 1))->setVisible(false);
  if (stage == progress_) stageStrip::markRecordStage(*this, *button);
}

void CarnivalLevelLayer::addCloseButton() {
  node("btn_close")->setAnchor(anchor::topRight);
  onTap("btn_close", &CarnivalLevelLayer::handleClose);
}

void CarnivalLevelLayer::doFight(int stage) {
  // A stage already won explains itself with a warning, while a locked one is passed over silently
  // below. What gets through is the stage equal to `progress_`, provided it has a button.
  if (stage < progress_) return Utility::showWarningWithKey("carnival_battle_pass");
  Node* const* button = findAt(stageButtons_, stage);
  if (stage > progress_ || !button) return;
  // Raised before the fight is asked for, because fightRefused ignores every refusal that finds it
  // down.
  fighting_ = true;
  askForFight(*this, SceneId::CarnivalLevel, [this] { fightRefused(); });
  AtlasRequests::sendActAtlasFight();
  // Off while the answer is awaited, so that a second tap doesn't send a second request;
  // fightRefused turns it on again.
  setEnabled(*button, false, false);
}

void CarnivalLevelLayer::fightRefused(bool enableButton) {
  // The failure event may concern some other request, and one fight may be refused twice; without
  // a fight pending, both end here.
  if (!std::exchange(fighting_, false)) return;
  withdrawFight(*this);
  // The pending fight is always that of `progress_`, as doFight admits no other stage.
  if (Node* const* button = findAt(stageButtons_, progress_); button && enableButton) setEnabled(*button, true);
}

void CarnivalLevelLayer::handleClose() {
  // Done while the layer still hangs on its father; in the carnival's scene this call is what
  // opens the home screen.
  if (auto* park = dynamic_cast<UILayer*>(father())) park->handleClose();
  fightReturn::release();
  UILayer::handleClose();
}

// Only here is it known where the parent has put it.
void CarnivalLevelLayer::onEnter() {
  // From the window's left edge, which the strip's resting places are measured from.
  setX(x() - toWorld({}).x);
  // Comes after the layer's shift above, which would otherwise carry the button away from the
  // window's corner.
  Node* close = node("btn_close");
  close->setPosition(close->parent()->toLocal(Utility::getScreenSize().at(anchor::topRight)));
}

void CarnivalLevelLayer::onCleanUp() {
  // Left by anything but its own fight, the carnival no longer waits for a battle to come back.
  if (!leavingForFight_) fightReturn::release();
}
