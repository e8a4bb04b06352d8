/*
 * Runs the treasure dig as a cycle of digging, optional changes and taking the reward. A dig or a
 * change plays its animation, sends its request after digTime, and redraws from client().lottery
 * when the answer arrives. Much of the state lives in the nodes themselves: buttons, boxes and
 * reward move by relative offsets, so a move down must be matched by exactly one move up, and the
 * visibility of btn_sure tells refreshBoxes what it is drawing. asked_ remembers the request that
 * is out, so that a general failure can undo the right animation.
 */
#include "screens/growth/treasure/treasure_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/lottery/lottery.h"
#include "client/lottery/lottery_requests.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/progress.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

/// How far the buttons slide, and the boxes drop.
constexpr float iBtnOffset = 300, iBoxOffset = 200;
/// How far the reward rises with a result.
constexpr float rewardRise = 25;
/// The digging plays this long before the server is asked.
constexpr float digTime = 2.7f;
// Duration of a slide, and the wait between one box and the next as they rise.
constexpr float slideTime = 0.4f, boxStagger = 0.2f;
constexpr int bestFace = 6;
constexpr int digCard = 10038, changeCard = 10039;
constexpr Color countColour{255, 188, 0};
constexpr float countGap = 8;

// Reads through to the client's state on each call, so a new answer shows without copying;
// shownGold_ and shownCoat_ are kept copies for the time after a result is taken.
const LotteryInfo& dig() { return client().lottery; }
const TuneCounts& cards() { return client().player.tuneCounts; }

Action bounce(Action inner) { return act::ease(Ease::bounceOut, std::move(inner)); }

}  // namespace

bool TreasureLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Treasure))) return false;
  coverFather();
  Node* band = node("layer_bg");
  band->setScaleX(safeRatio(Utility::getScreenWidth(), band->width()));
  for (int i = 0; i < boxCount; ++i) {
    boxes_[i] = node(fmt::format("icon{}", i));
    diggers_[i] = node(fmt::format("role{}", i));
  }
  // The free changes depend on the VIP level as the screen opens. refreshTimes, handleChange and
  // getChangePrice all count against this number.
  freeChanges_ =
      Utility::getVipLevel() >= g_treasure_iVipLevelMaxTimes ? g_treasure_iMaxTimesVip : g_treasure_iMaxTimesNotVip;
  bindButtons();
  // Buttons and boxes are not placed until the answer comes, because their places depend on
  // whether an old result is waiting.
  LotteryRequests::sendLotteryGetInfo();
  listen(event::refreshLottery, &TreasureLayer::event_refresh);
  listen(event::refreshLotteryConfirmSucceed, &TreasureLayer::event_confirm_succeed);
  listen(event::refreshLotteryShakeFail, &TreasureLayer::event_shake_fail);
  listen(event::refreshLotteryChangeFail, &TreasureLayer::event_change_fail);
  listen(event::fail, &TreasureLayer::event_fail);
  Utility::checkTeach(*this);
  return true;
}

void TreasureLayer::bindButtons() {
  onTap("btn_close", &TreasureLayer::handleClose);
  onTap("btn_start", &TreasureLayer::handleShake);
  onTap("btn_free", &TreasureLayer::handleChange);
  onTap("btn_sure", &TreasureLayer::handleConfirm);
  onTap("btn_help", &TreasureLayer::handleHelp);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Treasure));
  onTap("btn_share", &TreasureLayer::handleShare);
  setVisible("btn_share", Utility::isShowShareButton());
}

void TreasureLayer::handleHelp() { openHelp(*this, HelpType::Treasure); }

void TreasureLayer::handleShare() { Middle::screenShot(word("shareWord.plist", "share_treasure")); }

// Drawing

void TreasureLayer::event_refresh() {
  // The answer is in, so a later general failure must not be blamed on this request.
  asked_ = Asked::Nothing;
  // Must run just once, since its moves are relative and a second run would shift the nodes again.
  // It also comes before refreshBoxes, which reads the visibility of btn_sure that is set here.
  if (std::exchange(firstRefresh_, false)) initLayer();
  refreshTimes();
  refreshReward();
  refreshBoxes();
}

/// A result that waits from before shows at once, without the digging.
void TreasureLayer::initLayer() {
  showDigger(-1, false);
  // A positive distance lowers the node and a negative one raises it.
  const auto down = [](Node* target, float by) { target->setY(target->y() - by); };
  // No gold means no result is waiting: the start button stands ready, while the other buttons and
  // the boxes are parked below, from where refreshBoxes brings them up.
  if (dig().gold < 1) {
    setVisible("btn_start", true);
    for (const char* button : {"btn_sure", "btn_free"}) {
      setVisible(button, false);
      setEnabled(button, false, false);
      down(node(button), iBtnOffset);
    }
    for (Node* box : boxes_) down(box, iBoxOffset);
  } else {
    setVisible("btn_start", false);
    down(node("btn_start"), iBtnOffset);
    setVisible("btn_sure", true);
    setVisible("btn_free", true);
    // The same rise that refreshBoxes animates after a dig, so event_confirm_succeed can lower the
    // reward by one fixed amount in both cases.
    down(node("layer_reward"), -rewardRise);
  }
}

void TreasureLayer::refreshTimes() {
  // Shows the digs left plus the cards that can replace them, as in "2+3".
  Utility::refreshNodeWithString(node("leftTimes"), fmt::format("{}+{}", dig().lottery, cards().lott1), countGap,
                                 countColour, 20);
  Utility::refreshNodeWithString(
      node("freeTimes"), fmt::format("{}+{}", std::max(0, safeSubtract(freeChanges_, dig().change)), cards().lott2),
      countGap, countColour, 20);
}

void TreasureLayer::refreshReward() {
  Node* item = node("reward_item");
  Node* gold = node("reward_gold");
  item->removeAllChildren();
  gold->removeAllChildren();
  if (dig().gold <= 0) return;
  // Remembered for event_confirm_succeed, which announces the reward from these instead of from
  // the client's state at that time; -1 stands for no coat.
  shownGold_ = dig().gold;
  shownCoat_ = dig().coat ? dig().coat->iItemId : -1;
  if (dig().coat) showCoat(dig().coat->iCoatId, dig().coat->iWeaponType);
  piece::put(*gold, piece::text(word("TreasureWord.plist", "2", dig().gold), 20, engine::color::black), {0, 0.5f},
             {70, 0.32f * gold->height()});
}

/// The coat grows out of a ring of light.
void TreasureLayer::showCoat(int coatId, int coatType) {
  Node* item = node("reward_item");
  if (ActionSprite* figure =
          showFigure(item, CoatFigure{.coatId = coatId, .coatType = coatType, .shadow = false}, {.at = {0.5f, 0.3f}})) {
    figure->setScale(0.2f);
    figure->setVisible(false);
    // The figure stays hidden for 1.5 seconds while the light plays, then grows from scale 0.2 to
    // 0.6.
    figure->runAction(act::sequence(act::delay(1.5f), act::show(), bounce(act::scaleTo(0.4f, 0.6f))));
  }
  auto flash = ActionSprite::spriteWithActionFile("ui-xunbao.act");
  flash->playAni(PlayMode::Once);
  Utility::addChildInCenterPos(item, std::move(flash));

  Progress* ring =
      Utility::addChildInCenterPos(item, Progress::create(Utility::getImagePath("effect/ui/huangquan.png")));
  ring->setScale(3.4f);
  ring->setPercentage(0);
  ring->after("fill", 0.12f, [ring](float) {
    ring->everyFrame("fill", [ring](float seconds) {
      // Fills by elapsed time, not by frame, so it takes about 0.85 seconds at whatever frame
      // rate; a frame of 0.017 seconds adds 2 percent.
      ring->setPercentage(ring->percentage() + seconds / 0.85f * 100);
      if (ring->percentage() < 100) return;
      ring->setVisible(false);
      // Once full, the ring is hidden and its frame callback stopped, or it would go on counting
      // past 100.
      ring->unschedule("fill");
    });
  });
  Sprite* halo = Utility::addChildInCenterPos(item, Sprite::createOrEmpty(Utility::getImagePath("effect/ui/quan.png")));
  halo->setScale(3.4f);
  halo->setVisible(false);
  // Makes a new sequence for each use. Played twice in a row, the halo shows from 1.0 to 1.3
  // seconds and again from 2.3 to 2.6.
  const auto flashOnce = [] { return act::sequence(act::delay(1), act::show(), act::delay(0.3f), act::hide()); };
  halo->runAction(act::sequence(flashOnce(), flashOnce()));
  Utility::playSoundEffect("treasure_coat.wav");
}

void TreasureLayer::refreshBoxes() {
  for (Node* box : boxes_) box->removeAllChildren();
  if (dig().gold <= 0) return;
  for (int i = 0; i < boxCount; ++i) Utility::addChildInCenterPos(boxes_[i], Utility::createDiceIcon(dig().dice[i]));

  const auto enableResult = [this] {
    handleBtnFree(true);
    handleBtnSure(true);
  };
  // btn_sure is hidden until a dig has given a result, so this separates a new dig from a change.
  // A result waiting from before has the button visible already and takes the path below, where no
  // box has to rise.
  if (!node("btn_sure")->visible()) {
    // After a dig: everything comes up.
    showDigger(-1, false);
    for (int i = 0; i < boxCount; ++i) {
      // riseBox scales up to 1, so the box has to start from nothing.
      boxes_[i]->setScale(0);
      riseBox(i, boxStagger * static_cast<float>(i));
    }
    node("layer_reward")->runAction(act::moveBy(slideTime, {0, rewardRise}));
    for (const char* button : {"btn_sure", "btn_free"}) {
      setVisible(button, true);
      node(button)->runAction(act::sequence(act::delay(1.2f), bounce(act::moveBy(slideTime, {0, iBtnOffset}))));
    }
    // The result buttons wait 1.2 seconds and slide for 0.4, so they answer from 1.6. The last box
    // starts at 1.0 and is up at 1.4, before that.
    return runAction(act::sequence(act::delay(1.2f + slideTime), act::call(enableResult)));
  }
  // After a change: only the boxes that were dug again come up.
  int redug = 0;
  for (int i = 0; i < boxCount; ++i) {
    // Scale zero is the sign left by doChangeAction on the boxes it sent down; a box showing a six
    // kept its scale and is passed over.
    if (boxes_[i]->scaleX() != 0) continue;
    showDigger(i, false);
    // The delay counts the boxes that rise, not their positions: if boxes 1 and 4 were dug again
    // they start at 0 and 0.2, and the buttons answer at 0.8.
    riseBox(i, boxStagger * static_cast<float>(redug++));
  }
  runAction(act::sequence(act::delay(boxStagger * static_cast<float>(redug) + slideTime), act::call(enableResult)));
}

// Grows and lifts the box together. The move is relative, so the box must have been lowered by
// iBoxOffset beforehand or it ends too high.
void TreasureLayer::riseBox(int box, float delay) {
  boxes_[box]->runAction(act::sequence(
      act::delay(delay), bounce(act::spawn(act::scaleTo(slideTime, 1), act::moveBy(slideTime, {0, iBoxOffset})))));
}

void TreasureLayer::showDigger(int box, bool digging) {
  for (int i = 0; i < boxCount; ++i) {
    if (box != -1 && box != i) continue;
    // The old figure goes first, since digging and waiting are separate action files and a new
    // figure is made for either.
    diggers_[i]->removeAllChildren();
    auto digger = ActionSprite::spriteWithActionFile(digging ? "digger_dig.act" : "digger_wait.act");
    digger->changeCoat(client().getMyIntVar(var::icon), true, noLook, Utility::getCurCoatEvo());
    digger->setScale(0.4f);
    digger->playAniDelay(Utility::getRandom(5) / 10, PlayMode::Loop, false);
    Utility::addChildByAnchorPos(diggers_[i], std::move(digger), {0.5f, 0.4f});
  }
}

// Acting

void TreasureLayer::handleShake() {
  // Digs and cards are counted together, so the warning appears just when neither is left.
  if (safeAdd(dig().lottery, cards().lott1) < 1) return Utility::showWarningWithKey("treasure_no_times");
  // Ordinary digs go first. With 0 digs and 2 cards the sum passes the test above, and the player
  // is asked to confirm using a card.
  if (dig().lottery < 1) return Utility::showConfirmCallFunUseCard(digCard, {*this, [this] { doShake(); }});
  doShake();
}

void TreasureLayer::doShake() {
  // Disabled at once, so a second tap can't begin another dig while this one plays.
  handleBtnStart(false);
  node("btn_start")->runAction(act::moveBy(slideTime, {0, -iBtnOffset}));
  showDigger(-1, true);
  after("dig", digTime, [this](float) {
    // Set as the request leaves and not when the digging starts, so a failure during the animation
    // is not taken for the dig's.
    asked_ = Asked::Dig;
    LotteryRequests::sendLotteryShake();
  });
}

// The first change past the free ones costs the base price, and later ones rise by a fixed step:
// with 3 free, a base of 10 and a step of 5, the change after 5 made costs 10 + 2 * 5 = 20.
int TreasureLayer::getChangePrice() const {
  const int made = dig().change;
  if (made < freeChanges_) return 0;
  return safeAdd(g_treasure_iPriceBase, safeMultiply(made - freeChanges_, g_treasure_iPriceAdd));
}

/// A card pays for a change whatever its price.
void TreasureLayer::handleChange() {
  // The order decides what is spent: a free change, then a card, then diamonds. The first needs no
  // confirmation.
  if (dig().change < freeChanges_) return doChangeAction();
  if (cards().lott2 > 0) return Utility::showConfirmCallFunUseCard(changeCard, {*this, [this] { doChangeAction(); }});
  const int price = getChangePrice();
  // Past the free changes the price can still come out as zero from the configured numbers; then
  // there is nothing to confirm.
  if (price == 0) return doChangeAction();
  Utility::confirmPrice("treasure_change", Cost{CostType::Diamonds, price}, {*this, [this] { doChangeAction(); }},
                        price);
}

/// The boxes that show a six stay as they are.
void TreasureLayer::doChangeAction() {
  // Both stay off until refreshBoxes ends its animation, so the result can't be taken or changed
  // again while this change is out.
  handleBtnFree(false);
  handleBtnSure(false);
  for (int i = 0; i < boxCount; ++i) {
    if (dig().dice[i] == bestFace) continue;
    showDigger(i, true);
    // The box drops after it has shrunk to nothing, so the jump isn't seen. This takes 0.3
    // seconds, well before the request leaves at digTime, so the zero scale is in place when
    // refreshBoxes looks for it.
    boxes_[i]->runAction(act::sequence(act::scaleTo(0.3f, 0), act::moveBy(0, {0, -iBoxOffset})));
  }
  after("change", digTime, [this](float) {
    asked_ = Asked::Change;
    LotteryRequests::sendLotteryChange();
  });
}

void TreasureLayer::handleBtnStart(bool enabled) { setEnabled("btn_start", enabled, false); }
void TreasureLayer::handleBtnFree(bool enabled) { setEnabled("btn_free", enabled, false); }
void TreasureLayer::handleBtnSure(bool enabled) { setEnabled("btn_sure", enabled, false); }

// Nothing moves until the server agrees; the slides are in event_confirm_succeed, so a refusal
// leaves none to undo.
void TreasureLayer::handleConfirm() { LotteryRequests::sendLotteryConfirm(); }

// Returns the screen to how initLayer lays it out with no result waiting, then announces what was
// won.
void TreasureLayer::event_confirm_succeed() {
  for (const char* button : {"btn_sure", "btn_free"}) {
    setEnabled(button, false, false);
    // Hidden at the end of the slide, which also makes the next refreshBoxes treat its result as a
    // new dig.
    node(button)->runAction(act::sequence(bounce(act::moveBy(slideTime, {0, -iBtnOffset})), act::hide()));
  }
  setVisible("btn_start", true);
  node("btn_start")->runAction(act::sequence(bounce(act::moveBy(slideTime, {0, iBtnOffset})), act::call([this] {
                                               handleBtnStart(true);
                                             })));
  for (Node* box : boxes_) box->runAction(act::sequence(act::scaleTo(0.3f, 0), act::moveBy(0, {0, -iBoxOffset})));
  Node* reward = node("layer_reward");
  // Takes back the rise from refreshBoxes or initLayer; without it the reward would climb by
  // rewardRise with each result taken.
  reward->setY(reward->y() - rewardRise);
  Utility::showGetItem(RewardType::Gold, shownGold_);
  if (shownCoat_ > 0) Utility::showGetItem(Gain{.type = RewardType::Item, .amount = 1, .id = shownCoat_});
}

// Undoes doShake: the start button comes back up and answers again, and the diggers return to
// waiting. The boxes were still parked below, so they need nothing.
void TreasureLayer::event_shake_fail() {
  asked_ = Asked::Nothing;
  node("btn_start")->runAction(act::sequence(act::moveBy(slideTime, {0, iBtnOffset}), act::call([this] {
                                               handleBtnStart(true);
                                             })));
  showDigger(-1, false);
}

/// The throw is as it was: the boxes that went down to be dug again come back up.
void TreasureLayer::event_change_fail() {
  asked_ = Asked::Nothing;
  // btn_sure is still visible, so just the shrunken boxes rise, with their old dice. refreshReward
  // is left out, so the coat's reveal doesn't play again.
  refreshBoxes();
}

/// The server prompted for a request that it refused: the one that the screen was waiting for.
void TreasureLayer::event_fail() {
  // Both handlers clear asked_, so a further general failure finds Nothing and moves no node a
  // second time.
  if (asked_ == Asked::Dig) return event_shake_fail();
  if (asked_ == Asked::Change) event_change_fail();
}
