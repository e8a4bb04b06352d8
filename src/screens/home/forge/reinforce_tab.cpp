/*
 * Raises the selected piece's level one request at a time, on a tap or in a series that runs by
 * itself up to goal_. Both ways go through sendEquReinforce(), which checks the price and keeps
 * the piece in before_. The answer arrives as a success or failure event, which shows the result
 * and, while automatic_ is set, schedules the next request. The series ends at the goal, when the
 * price cannot be paid, when the piece is gone or when the player stops it.
 */
#include "screens/home/forge/reinforce_tab.h"

#include <algorithm>
#include <utility>

#include "app/global_event.h"
#include "client/forge/forge_requests.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "core/constants/events/inventory.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/forge/stone_price.h"
#include "ui/prompt/prompts.h"
#include "widgets/attribute_labels.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view oldLine = "layer_reinforce_old", newLine = "layer_reinforce_new";
constexpr std::string_view stoneStock = "reinforece_tune_count";
constexpr std::string_view quickButton = "btn_quick_reinforce";

// Every pause of the series uses this one name, so stopAutoReinforce() can cancel whichever is
// running.
constexpr std::string_view nextRequestTimer = "auto_reinforce";
constexpr float pauseAfterSuccess = 0.5f, pauseAfterFailure = 0.8f;

/// The attribute that reinforcing raises.
constexpr int weaponBonus = 18, armourBonus = 12;

bool isFull(const EmhEquipment& equipment) { return equipment.iUpLevel >= equipment.iMaxUpLevel; }

}  // namespace

void ReinforceTab::bind() {
  screen.onTap(
      "btn_reinforce", [this] { sendEquReinforce(); }, noSound);
  screen.onTap("btn_reinforce_sub", [this] { moveGoal(-1); });
  screen.onTap("btn_reinforce_add", [this] { moveGoal(1); });
  screen.onTap(quickButton, [this] { doBtnQuickReinforce(); });
  screen.listen(event::reinforceSucceed, [this] { eventReinforce_Succeed(); });
  screen.listen(event::reinforceFail, [this] { eventReinforce_Fail(); });
}

void ReinforceTab::startOver() {
  // With the goal at 0, the next draw() sets it to the piece's highest level.
  goal_ = 0;
  stopAutoReinforce();
}

void ReinforceTab::draw() {
  clearPiece();
  Node& price = *screen.node("lab_price0");
  price.removeAllChildren();
  screen.setVisible(stoneStock, false);
  // Everything is off before the early returns below, so no piece or a full one leaves no button
  // usable.
  enableAll(false);
  const Piece shown = piece();
  if (!shown) return;

  screen.setText(&price, "");
  StonePrice(shown->iLevel, StuffUse::Reinforce).draw(price, price.size().at(anchor::right), *screen.node(stoneStock));
  drawLine(oldLine, *shown);
  if (isFull(*shown)) return;

  const bool taught = Utility::isCheckTeach();
  // During a series only the quick button can be used, and it serves to stop it. The goal and the
  // captions stay as they are.
  if (automatic_) return screen.setEnabled(quickButton, !taught);
  // A goal that the piece has already reached gives way to the highest level. At level 5 of 10, a
  // goal of 5 becomes 10 while a goal of 7 stays.
  if (goal_ <= shown->iUpLevel) goal_ = shown->iMaxUpLevel;
  screen.setText("lab_reinforce_level", goal_);
  screen.setText("lab_quick_reinforce", forgeWord("btn_quick_reinforce"));
  enableAll(!taught);
  // Comes after enableAll(), so the single step stays usable even when that call has turned
  // everything off.
  screen.setEnabled("btn_reinforce", true);
}

void ReinforceTab::clearPiece() {
  drawTarget();
  for (const auto holder : {oldLine, newLine}) screen.node(holder)->removeAllChildren();
}

void ReinforceTab::drawLine(std::string_view holderName, const EmhEquipment& shown) {
  const int bonus = shown.iType == EmhEquipment::weaponType ? weaponBonus : armourBonus;
  auto line = Utility::createUpgradeInfo(shown.iUpLevel, shown.iMaxUpLevel, bonus, shown.iUpValue, false);
  Node& holder = *screen.node(holderName);
  // Centres the line across the holder: 200 wide in a holder of 300, it starts at x 50.
  line->setPosition((holder.width() - line->width()) / 2, holder.height());
  holder.addChild(std::move(line));
}

void ReinforceTab::enableSteps(bool enabled) {
  for (const auto button : {"btn_reinforce", "btn_reinforce_sub", "btn_reinforce_add"})
    screen.setEnabled(button, enabled);
}

void ReinforceTab::enableAll(bool enabled) {
  enableSteps(enabled);
  screen.setEnabled(quickButton, enabled);
}

void ReinforceTab::moveGoal(int step) {
  const Piece shown = piece();
  if (!shown || isFull(*shown)) return;
  // The goal stays between the next level and the highest. At level 4 of 10, a step down from 5
  // stays at 5. The isFull() check above keeps the lower bound from passing the upper one, which
  // std::clamp does not allow.
  goal_ = std::clamp(safeAdd(goal_, step), shown->iUpLevel + 1, shown->iMaxUpLevel);
  screen.setText("lab_reinforce_level", goal_);
  // A series that reached its goal left this button off, and the goal is now above the piece's
  // level again.
  screen.setEnabled(quickButton, true);
}

void ReinforceTab::sendEquReinforce() {
  const Piece current = piece();
  if (!current) return stopAutoReinforce();
  if (!StonePrice(current->iLevel, StuffUse::Reinforce).affordable()) {
    // Has to be asked before stopAutoReinforce(), which clears automatic_. During a series the
    // other buttons were off and must come back.
    if (automatic_) enableAll(true);
    stopAutoReinforce();
    return GlobalEvent::handleNotEnoughGold();
  }
  // Kept before the request leaves, because the success event draws the old line from it beside
  // the new one.
  before_ = current;
  ForgeRequests::sendEquReinforce1(current->iPos);
  Utility::playSoundEffect(hammerSound);
  forgeLook::playSparks(*screen.node("reinforce_arrow"));
}

// The same button starts and stops: during a series a tap ends it and gives the other buttons
// back, otherwise it asks first, naming the goal.
void ReinforceTab::doBtnQuickReinforce() {
  if (!piece()) return;
  if (automatic_) {
    stopAutoReinforce();
    return enableAll(true);
  }
  Utility::confirmPrice("quick_reinforce", onItem([this](int) { startAutoReinforce(); }), goal_);
}

void ReinforceTab::startAutoReinforce() {
  automatic_ = true;
  screen.setText("lab_quick_reinforce", word("btnWord.plist", "btn_stop"));
  sendEquReinforce();
}

// Cancels a request that is still waiting for its pause. One already sent is still answered, but
// its event finds automatic_ false and sends no other.
void ReinforceTab::stopAutoReinforce() {
  automatic_ = false;
  screen.setText("lab_quick_reinforce", forgeWord("btn_quick_reinforce"));
  screen.unschedule(nextRequestTimer);
}

void ReinforceTab::continueAfter(float seconds) {
  screen.after(nextRequestTimer, seconds, [this] { sendEquReinforce(); });
}

void ReinforceTab::eventReinforce_Succeed() {
  Utility::playSoundEffect(successSound);
  clearPiece();
  const Piece reinforced = piece();
  if (!reinforced) return stopAutoReinforce();
  forgeLook::playSuccess(*targetSlot());
  if (before_) drawLine(oldLine, *before_);
  drawLine(newLine, *reinforced);

  if (!automatic_) return;
  // With a goal of 8, reaching level 7 sends another request after the pause, and reaching 8 ends
  // the series.
  if (reinforced->iUpLevel < goal_) return continueAfter(pauseAfterSuccess);
  stopAutoReinforce();
  enableSteps(!isFull(*reinforced));
  // The goal is reached, so the quick button waits until moveGoal() sets a higher one.
  screen.setEnabled(quickButton, false);
}

void ReinforceTab::eventReinforce_Fail() {
  Node* holder = screen.node(newLine);
  holder->removeAllChildren();
  Label* notice = Utility::addChildInCenterPos(holder, piece::text(forgeWord("reinforce_fail")));
  // Ending on show() leaves the notice visible, whatever state the blinking stops in.
  notice->runAction(act::sequence(act::blink(0.5f, 3), act::show()));
  // A failure does not end the series; it tries again after a longer pause than a success.
  if (automatic_) continueAfter(pauseAfterFailure);
}
