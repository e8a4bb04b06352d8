/*
 * Shows one wheel of prizes at a time and plays the draws made on it. A draw goes from Idle to
 * Waiting when it is sent and to Spinning when the reply comes. The first button's draw then slows
 * down onto its prize in run, while the second button's goes on to Showing, where rewardEffect and
 * rewardEffectEnd take turns until no prize is left. stopRotat leads back to Idle. Sent and
 * answered draws are counted, so that a late reply does not move the wheel. The popup at the end
 * lists the saved wins, the last one first.
 */
#include "screens/shop/turn/turn_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/global_event.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/player/player.h"
#include "client/player/variables.h"
#include "client/turn/turn_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/particles.h"
#include "screens/shop/turn/turn_prizes.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/frames.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/empty_list.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/item_pictures.h"
#include "widgets/notice_texts.h"
#include "widgets/pieces.h"

namespace {

/// The wheel on show.
int wheel() { return client().turn.iType; }

constexpr std::string_view turnWords = "turnWord.plist";
constexpr int wheelHelp = 16;
// The slot number is added, so slot 3 has the tag 1003; drawing the wheel again removes the old
// area by this tag.
constexpr int slotTouchTag = 1000;
constexpr float slotTouchRadius = 50;
// The wheel's type is added to get its card: wheels 0, 1 and 2 use the items 10040, 10041 and
// 10042.
constexpr int cardItem = 10040;
constexpr int wheels = 3, slotColours = 4, prizeKinds = 12;

constexpr float tickSeconds = 0.018f;
// In degrees for each tick of run, not for each second, like stopSpeed. Changing tickSeconds
// therefore changes how long a spin lasts.
constexpr float startSpeed = 200;
constexpr float stopSpeed = 0.5f;
constexpr float replyPatience = 10;
constexpr float noticeEvery = 5;
constexpr float bigPrizeSeconds = 10;
// The pace of the turns between the prizes of the second button: a full circle takes 1.8 seconds.
constexpr float turnDegreesPerSecond = 200;
constexpr float nextRewardPause = 1;
constexpr float lineShownAfter = 2;
constexpr float typeHelpSeconds = 2;
constexpr float descriptionSeconds = 3;

constexpr Color slotWordColor{250, 167, 11};
constexpr Color descriptionColor{250, 232, 221};
constexpr int slotWordSize = 14;
constexpr float descriptionWidth = 200;
constexpr Size descriptionFrame{216, 64};
constexpr float currencyShift = 65;
constexpr float priceCardScale = 0.6f;
// Flying prizes lie one below this level, so the cheer and the descriptions are drawn over them.
constexpr int bigPrizeZ = 100, bigPrizeTag = 10000;
constexpr float doubleMarkScale = 1;

std::string turnWord(std::string_view key) { return word(turnWords, key); }

/// The paths that a prize flies along, the flash of a big one and the glow under a prize won, parsed as the wheel
/// opens so that a spin does not wait on them.
constexpr std::string_view prizePath = "ui-zp-lujing.act", bigPrizePath = "ui-zp-lujing2.act",
                           bigPrizeFlash = "ui-zp-shanguang.act", prizeGlow = "ui-jiangliTX.act";
constexpr std::array effects{prizePath, bigPrizePath, bigPrizeFlash, prizeGlow};

}  // namespace

void TurnLayer::preload(PreloadList& list) {
  std::vector<std::string> images{"public/pop_button0.png", "public/icon_gold.png", "public/icon_dia.png"};
  std::vector<std::string> files;
  for (int colour = 1; colour <= slotColours; ++colour) images.push_back(fmt::format("zuanpan/zp-{}.png", colour));
  for (int type = 0; type < wheels; ++type) {
    // The picture files count from 1 but the types from 0, so type 0 uses zp-z1.png.
    images.push_back(fmt::format("zuanpan/zp-z{}.png", type + 1));
    files.push_back(itemPicture(ItemKind::Prop, cardItem + type));
  }
  for (int kind = 0; kind < prizeKinds; ++kind) files.push_back(turnRewardPicture(kind));
  list.addImages(images);
  list.addFiles(files);
  for (const std::string_view effect : effects) list.addActionFile(effect);
}

bool TurnLayer::init() {
  for (const std::string_view effect : effects) ActionSprite::spriteWithActionFile(effect);
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Turn))) return false;
  coverFather();

  Node* background = node("layer_bg");
  // The background is stretched to the width of the screen; its height is left alone.
  background->setScaleX(Utility::getScreenSize().width / background->width());
  setVisible("layer_trun_type_help", false);
  // Both draw buttons stay hidden until event_refresh_divine_buttons knows which draws the wheel
  // offers.
  for (int index = 0; index < 2; ++index) node(fmt::format("btn_divine{}", index))->parent()->setVisible(false);

  // The events screen that it may have been opened over chooses another of its activities.
  onTap("btn_close", [this] {
    fire(event::turnClose);
    handleClose();
  });
  onTap("btn_help", &TurnLayer::handleHelp);
  onTap("btn_bag", [this] { enterFeature(Feature::Bag, this); });
  for (int type = 0; type < 3; ++type)
    onTap(
        fmt::format("btn_turn_type{}", type), [this, type] { handleTurnType(type); }, "turn_type.wav");
  for (int index = 0; index < 2; ++index)
    onTap(fmt::format("btn_divine{}", index), [this, index] { handleDivine(index); });
  onTap("btn_get_reward", &TurnLayer::handleGetReward);

  Node* winsBg = node("layer_my_reawrd_bg");
  myRewards_ = addListOver(winsBg);
  // The wins go in as they were saved and the list is scrolled to its end, so that flyReward can
  // add the next one below them.
  for (const MyTurnReward& reward : client().turn.savedTurnRewards)
    myRewards_->addSubNode(createMyRewardNotice(reward, static_cast<int>(myRewards_->width())));
  myRewards_->resetScrollLayerPos(ScrollEnd::End);
  showWordWhileEmpty(*myRewards_, turnWord("my_reward_none"));
  ticker_ = addListOver(node("layer_notice_bg"));

  auto myReward = Utility::createButton(Utility::getImagePath("public/pop_button0.png"), turnWord("my_reward_title"),
                                        font::plain, 18, engine::color::black);
  // In a screen of its own, which takes the touch before the list that it lies on.
  auto holder = make<UILayer>();
  // Touches that the button does not take must still reach the list underneath.
  holder->setSwallowTouches(false);
  Node* button = piece::put(*holder, std::move(myReward), anchor::topRight,
                            winsBg->position() + Point{winsBg->width(), winsBg->height()});
  holder->addTouchRect(button).setCallFunc([this] { handleMyReward(); });
  winsBg->parent()->addChild(std::move(holder), 1);

  setVisible("layer_get_reward", false);
  // Set before the listeners and the calls below, since drawing the wheel and moving it both go
  // through this pointer.
  wheel_ = node("layer_turn_center");

  Utility::checkTeachHelp(*this, wheelHelp);
  listen(event::refreshTurnInfo, &TurnLayer::event_refresh_turn_info);
  listen(event::refreshDivineButtons, &TurnLayer::event_refresh_divine_buttons);
  listen(event::turnDivineSucceed, &TurnLayer::event_turn_divine_succeed);
  listen(event::turnDivineFail, &TurnLayer::event_turn_divine_fail);
  listen(event::turnGetReward, &TurnLayer::event_turn_get_reward);
  listen(event::fail, &TurnLayer::event_fail);

  // If the data is already there, the wheel is drawn at once from what the client holds and just
  // the notices are asked for.
  if (client().turn.isNeedInit) {
    TurnRequests::sendTurnInit();
  } else {
    TurnRequests::sendTurnGetNotice();
    handleTurnType(client().turn.iType);
  }

  Utility::createGoldLayer(this, {290, 0});
  every("run", tickSeconds, [this](float dt) { run(dt); });
  Utility::checkTeach(*this);
  return true;
}

void TurnLayer::handleHelp() { openHelp(*this, HelpType::Wheel); }

float TurnLayer::wheelRotation() const { return wheel_->rotation(); }

// Null until the server has told about the wheel on show, so callers have to check. It is looked
// up anew on each call instead of being kept.
const TurnInfo* TurnLayer::currentInfo() const { return findBy(client().turn.turnInfos, &TurnInfo::type, wheel()); }

int TurnLayer::cardsHeld() const {
  const auto& cards = client().player.tuneCounts.turn;
  // A wheel without an entry counts as having no cards.
  return valueAt(cards, wheel(), 0);
}

Node* TurnLayer::slotIcon(int slot) const {
  // event_refresh_turn_info tags a slot's picture with the slot number and the icon inside it with
  // 0. The result is null for a slot that is not drawn or has no prize picture.
  Node* picture = wheel_->childByTag<Node>(slot);
  return picture ? picture->childByTag<Node>(0) : nullptr;
}

// Types and the wheel

void TurnLayer::handleTurnType(int type) {
  // The wheel may not change during a draw, as the reply and the animation look up their slots on
  // the wheel on show.
  if (state_ != DrawState::Idle) return Utility::showWarningWithKey("divining");
  chooseWheel(type);
  // A wheel whose info is already here is drawn without asking the server again.
  if (currentInfo()) return event_refresh_turn_info();
  TurnRequests::sendTurnGetInfo(type);
}

void TurnLayer::event_refresh_turn_info() {
  for (int type = 0; type < 3; ++type) setVisible(fmt::format("hide_turn_type{}", type), type != wheel());
  const TurnInfo* info = currentInfo();
  if (!info) return refreshItemCount();

  Node* help = node("layer_trun_type_help");
  help->setVisible(true);
  // Stops the hiding still pending from the last wheel, which would otherwise cut this help short.
  help->stopAllActions();
  help->runAction(act::sequence(act::delay(typeHelpSeconds), act::hide()));
  refreshTurnCount();
  event_refresh_divine_buttons();

  wheel_->removeAllChildren();
  // Rewards beyond the wheel's slots are not drawn, and with fewer rewards the remaining slots
  // stay empty.
  const int shown = std::min<int>(static_cast<int>(info->rewards.size()), wheelSlots);
  for (int slot = 0; slot < shown; ++slot) {
    const TurnReward& reward = info->rewards[slot];
    // A grade without a slot of its own shows as the plain one, as its colour in the ticker does.
    const int grade = reward.col >= 0 && reward.col < slotColours ? reward.col : 0;
    auto picture = Sprite::createOrEmpty(Utility::getImagePath(fmt::format("zuanpan/zp-{}.png", grade + 1)));
    const Size size = picture->size();
    if (auto icon = piece::pictureIfAny(turnRewardPicture(reward.rtype))) {
      piece::put(*picture, std::move(icon), anchor::centre, {size.width * 0.5f, size.height * 0.8f})->setTag(0);
    }
    Node* name =
        piece::put(*picture, piece::text(numberedWord(turnWords, "reward", reward.rtype), slotWordSize, slotWordColor),
                   anchor::centre, {size.width * 0.5f, size.height * 0.52f});
    const float turned = static_cast<float>(slot) * slotDegrees;
    // The name of a slot in the wheel's lower half is turned about, so that it reads the right way up at rest.
    const float round = std::fmod(turned, 360.f);
    // Exactly 90 and 270 degrees are left as they are: a slot at 120 has its name turned, a slot
    // at 90 does not.
    if (round > 90 && round < 270) name->setRotation(180);
    picture->setRotation(turned);
    // The picture's lower edge sits on the centre of the wheel, so its rotation alone swings it
    // out to its place.
    Node* placed = piece::put(*wheel_, std::move(picture), anchor::bottom, wheel_->size().centre(), -1);
    placed->setTag(slot);

    // The old area belonged to a node that was removed with the wheel's children, and its tag is
    // needed again.
    removeTouchRect(slotTouchTag + slot);
    // A slot without a prize picture is touched on its background instead.
    Node* target = slotIcon(slot) ? slotIcon(slot) : placed;
    addTouchCircle(target, slotTouchRadius, {.tag = slotTouchTag + slot}).setCallFunc([this, slot] {
      handleTurnReward(slot);
    });
  }
  resortTouchPriority();
  auto* arrow = node<Sprite>("turn_arrow");
  Utility::resetSpriteTexture(arrow, Utility::getImagePath(fmt::format("zuanpan/zp-z{}.png", wheel() + 1)));
  refreshItemCount();
}

// Counts and buttons

void TurnLayer::refreshTurnCount() {
  const TurnInfo* info = currentInfo();
  if (!info) return;
  setText("lab_turn_count", word(turnWords, "turn_count", numberedWord(turnWords, "turn_type", wheel()), info->cnt));
}

void TurnLayer::refreshTurnTuneCount() {
  Node* label = node("turn_tune_count");
  setText(label, "");
  Utility::refreshNodeWithString(label, std::to_string(cardsHeld()), -70, engine::color::white, 20);
  if (auto card = Utility::createItemIcon(ItemKind::Prop, cardItem + wheel())) {
    card->setScale(0.8f);
    Utility::addChildByAnchorPos(label, std::move(card), {0.1f, 0.5f});
  }
}

void TurnLayer::refreshItemCount() {
  setText("lab_item_count", client().turn.itemCount);
  // Hidden when there is nothing to collect; handleGetReward checks the count again before it
  // sends.
  setVisible("layer_get_reward", client().turn.itemCount > 0);
}

void TurnLayer::event_refresh_divine_buttons() {
  refreshTurnTuneCount();
  const TurnInfo* info = currentInfo();
  if (!info) return;
  const int cards = cardsHeld();
  for (int index = 0; index < 2; ++index) {
    Node* holder = node(fmt::format("btn_divine{}", index))->parent();
    // A wheel may offer fewer than two kinds of draw, and then the button left over disappears.
    if (index >= static_cast<int>(info->divineTypes.size())) {
      holder->setVisible(false);
      continue;
    }
    holder->setVisible(true);
    // Cleared on each refresh, so that a shortage on another wheel does not block this one.
    // handleDivine reads it later.
    cannotPay_[index] = false;
    const DivineType& kind = info->divineTypes[index];
    int draws = kind.cnt;
    // The second button shrinks to the cards held: with 4 cards and a draw of 10, it offers 4
    // draws for 4 cards. With no cards it stays at 10 and asks for gold or diamonds, and with 12
    // cards it stays at 10 too.
    if (index == 1 && cards >= 1 && cards < draws) draws = cards;
    setText(fmt::format("lab_divine{}", index), word(turnWords, "btn_divine", draws));

    Node* price = node(fmt::format("lab_price{}", index));
    // The currency or card icon is a child of the label and is added again below, so the old one
    // has to go first.
    price->removeAllChildren();
    price->setVisible(true);
    const Point iconAt = price->size().centre() - Point{currencyShift, 0};
    // A free draw comes before cards, and cards before currency. Only the first button can be
    // free.
    if (index == 0 && info->free >= 1) {
      setText(price, turnWord("btn_free_divine"));
    } else if (cards == 0) {
      setText(price, kind.val);
      // Wheel 0 costs gold, the others diamonds.
      const bool gold = wheel() == 0;
      piece::put(*price, piece::image(gold ? "public/icon_gold.png" : "public/icon_dia.png"), anchor::centre, iconAt);
      // Set in this branch alone, so a draw that is free or paid with cards is never held back
      // here.
      if (client().getMyIntVar(gold ? var::gold : var::diamond) < kind.val) cannotPay_[index] = true;
    } else {
      setText(price, draws);
      if (Sprite* card =
              piece::put(*price, Utility::createItemIcon(ItemKind::Prop, cardItem + wheel()), anchor::centre, iconAt)) {
        card->setScale(priceCardScale);
      }
    }
  }
}

// Drawing

void TurnLayer::handleDivine(int index) {
  if (state_ != DrawState::Idle) return Utility::showWarningWithKey("divining");
  // stopRotat has cleared the speed and the direction since the last draw, and
  // event_turn_divine_succeed needs them to work out the spin. If the player cannot pay, the state
  // stays Idle and run does not use them.
  speed_ = startSpeed;
  direction_ = 1;
  randomSpeedDown();
  if (cannotPay_[index]) {
    return wheel() == 0 ? GlobalEvent::handleNotEnoughGold() : GlobalEvent::handleNotEnougDia();
  }
  sendDivine(index);
}

// The share of the speed kept after each tick, drawn anew so that spins differ in length. From 200
// degrees the speed falls below 0.5 after 83 ticks at 0.93, and after 297 at 0.98.
void TurnLayer::randomSpeedDown() { decay_ = static_cast<float>(Utility::getIntRandom(93, 98)) / 100; }

void TurnLayer::sendDivine(int index) {
  // The cheer for a big prize of the last draw ends when the next draw is sent, and the new draw
  // may then show its own.
  removeChildByTag(bigPrizeTag);
  bigPrizeShown_ = false;
  drawIndex_ = index;
  // The state and the count are set before the request goes out, because the reply is judged by
  // both.
  state_ = DrawState::Waiting;
  waitTimer_ = 0;
  ++drawsSent_;
  TurnRequests::sendTurnDivine(wheel(), index);
}

void TurnLayer::event_turn_divine_succeed() {
  // If draw 1 timed out and draw 2 has been sent, the reply to draw 1 makes one answer out of two
  // and is not the newest; the next reply makes two out of two and may move the wheel.
  const bool newest = ++drawsAnswered_ >= drawsSent_;
  // Answers never exceed the draws sent. A surplus would later make an old reply pass for the
  // newest.
  drawsAnswered_ = std::min(drawsAnswered_, drawsSent_);
  refreshTurnCount();
  refreshItemCount();
  refreshTurnTuneCount();
  // The reply to a draw that timed out, or to one before the newest, moves nothing.
  if (!newest || state_ != DrawState::Waiting) return flyWithoutSpin(client().turn.myTurnRewards);

  state_ = DrawState::Spinning;
  // The layer's own list, which rewardEffectEnd empties prize by prize while the client's stays
  // whole.
  showing_ = client().turn.myTurnRewards;
  // A draw of the second button needs no speed: the next tick of run starts rewardEffect for it.
  if (drawIndex_ == 1) return;

  wheel_->stopAllActions();
  const TurnInfo* info = currentInfo();
  // The spin aims at the first prize. With no slot to aim at, the draw ends here.
  const auto slot = info && !showing_.empty() ? firstSlotOf(info->rewards, showing_.front().rtype) : std::nullopt;
  if (!slot) return stopRotat();
  // The distance that the starting speed would cover. At 200 and a decay of 0.95 that is 117 ticks
  // and about 3990 degrees, or eleven turns. adjustSpeed then gives the speed that ends on the
  // prize's slot from where the wheel stands now.
  const float distance = getRotationAngle(speed_, decay_, getRotationNum(speed_, decay_));
  const float aimed = adjustSpeed(distance, decay_, wheel_->rotation(), static_cast<float>(*slot) * slotDegrees);
  speed_ = aimed * static_cast<float>(direction_);
}

void TurnLayer::event_turn_divine_fail() {
  const bool newest = ++drawsAnswered_ >= drawsSent_;
  drawsAnswered_ = std::min(drawsAnswered_, drawsSent_);
  // A failure also counts as an answer, but it stops the wheel only if it belongs to the draw
  // still being waited for.
  if (newest && state_ == DrawState::Waiting) stopRotat();
}

void TurnLayer::event_fail() {
  // This event does not say which request failed, so it is taken for the draw only while a draw is
  // waiting for its answer. All draws then count as answered, and the next reply is the newest
  // again.
  if (state_ != DrawState::Waiting || drawsAnswered_ >= drawsSent_) return;
  drawsAnswered_ = drawsSent_;
  stopRotat();
}

void TurnLayer::stopRotat() {
  wheel_->stopAllActions();
  // The one way back to Idle, for an ended spin as well as for a failed or late draw. It leaves
  // showing_ alone, so run can still let the prize fly after it.
  state_ = DrawState::Idle;
  direction_ = 0;
  speed_ = 0;
  waitTimer_ = 0;
  busy_ = false;
  resortTouchPriority();
}

void TurnLayer::run(float dt) {
  // Kept apart from the state for handleTurnReward, which opens no description while this is set.
  if (state_ != DrawState::Idle) busy_ = true;

  if (state_ == DrawState::Waiting) {
    waitTimer_ += dt;
    if (waitTimer_ > replyPatience) {
      // The draw stays unanswered in the count, so its reply is still recognised if it comes
      // later.
      stopRotat();
      Utility::showWarningWithKey("divine_time_out");
    }
  } else if (state_ == DrawState::Spinning && drawIndex_ == 0) {
    if (speed_ >= stopSpeed && direction_ == 1) {
      // The wheel turns first and slows down afterwards, so the first tick covers the full
      // starting speed.
      wheel_->setRotation(wheel_->rotation() + speed_);
      speed_ *= decay_;
    } else {
      // The wheel is free again before the prize flies, so the player can draw anew during the
      // flight.
      stopRotat();
      const TurnInfo* info = currentInfo();
      if (!showing_.empty() && info) {
        if (const auto slot = firstSlotOf(info->rewards, showing_.front().rtype); slot && slotIcon(*slot)) {
          flyReward(*slotIcon(*slot), showing_.front());
        }
      }
      showing_.clear();
    }
  } else if (state_ == DrawState::Spinning) {
    if (showing_.empty()) {
      stopRotat();
    } else {
      // Leaving Spinning keeps the next tick from starting rewardEffect a second time; from here
      // the wheel's own actions carry the draw on.
      state_ = DrawState::Showing;
      rewardEffect();
    }
  }

  noticeTimer_ += dt;
  if (noticeTimer_ > noticeEvery) {
    noticeTimer_ = 0;
    if (const std::optional<TurnNotice> notice = takeTurnNotice()) addTurnNotice(*notice);
  }

  if (bigPrizeShown_) {
    bigPrizeTimer_ += dt;
    if (bigPrizeTimer_ > bigPrizeSeconds) {
      removeChildByTag(bigPrizeTag);
      bigPrizeShown_ = false;
    }
  }
}

void TurnLayer::rewardEffect() {
  if (showing_.empty()) return stopRotat();
  wheel_->stopAllActions();
  const TurnInfo* info = currentInfo();
  float degrees = 0;
  if (const auto slot = info ? lastSlotOf(info->rewards, showing_.front().rtype) : std::nullopt) {
    // If the prize has no slot, the turn stays at 0 degrees and the sequence goes straight on to
    // rewardEffectEnd.
    degrees = turnToSlot(wheel_->rotation(), static_cast<float>(*slot) * slotDegrees);
  }
  // The time follows from the angle, so the wheel keeps one pace: 300 degrees take 1.5 seconds.
  wheel_->runAction(
      act::sequence(act::rotateBy(degrees / turnDegreesPerSecond, degrees), act::call([this] { rewardEffectEnd(); })));
}

void TurnLayer::rewardEffectEnd() {
  if (showing_.empty()) return stopRotat();
  const TurnInfo* info = currentInfo();
  if (const auto slot = info ? firstSlotOf(info->rewards, showing_.front().rtype) : std::nullopt) {
    if (Node* icon = slotIcon(*slot)) flyReward(*icon, showing_.front());
  }
  // Taken off only after the flight has started, because flyReward gets this prize by reference.
  // The next round begins after the pause, and once the list is empty rewardEffect ends the draw.
  showing_.erase(showing_.begin());
  wheel_->runAction(act::sequence(act::delay(nextRewardPause), act::call([this] { rewardEffect(); })));
}

void TurnLayer::flyWithoutSpin(const std::vector<MyTurnReward>& rewards) {
  const TurnInfo* info = currentInfo();
  if (!info) return;
  // The prizes of a late reply all set off together and still get their lines in the list of wins,
  // while the state and the wheel stay as they are.
  for (const MyTurnReward& reward : rewards) {
    if (const auto slot = firstSlotOf(info->rewards, reward.rtype); slot && slotIcon(*slot)) {
      flyReward(*slotIcon(*slot), reward);
    }
  }
}

void TurnLayer::flyReward(Node& slotIcon, const MyTurnReward& reward) {
  // The line goes into the list at once but stays hidden for two seconds while the prize flies,
  // and only then does the list scroll down to it.
  Layer* line = myRewards_->addSubNode(createMyRewardNotice(reward, static_cast<int>(myRewards_->width())));
  showWordWhileEmpty(*myRewards_, turnWord("my_reward_none"));
  line->setVisible(false);
  line->runAction(act::sequence(act::delay(lineShownAfter), act::show(),
                                act::call([this] { myRewards_->resetScrollLayerPos(ScrollEnd::End); })));

  Owned<Sprite> made = createTurnPrizeIcon(reward);
  // A prize without a picture does not fly, but its line in the list has already been added.
  if (!made) return;
  // The icon belongs to the layer and not to the wheel, so its place is converted and it does not
  // turn with the wheel.
  Sprite* icon = piece::put(*this, std::move(made), anchor::centre, toLocal(slotIcon.toWorld(slotIcon.size().centre())),
                            bigPrizeZ - 1);
  Utility::refreshItemIconWithUpgradeNum(icon, reward.lv, reward.cnt);

  auto path = ActionSprite::spriteWithActionFile(reward.big ? bigPrizePath : prizePath);
  // The action must be taken out before the path sprite is moved into the icon. When the flight
  // ends, the icon goes and takes the mark and the glow with it.
  icon->runAction(act::sequence(path->getActionDataWithIndex(0), act::removeSelf()));
  Utility::addChildInCenterPos(icon, std::move(path))->playAni(PlayMode::Once, 1, true);

  if (reward.big) {
    auto flash = ActionSprite::spriteWithActionFile(bigPrizeFlash);
    Utility::addChildInCenterPos(icon, std::move(flash))->setZ(-1);
  }
  if (reward.db) {
    Node* mark = piece::put(*icon, createDoubleMark(), {0, 0.5f}, {});
    mark->setScale(doubleMarkScale);
    // The mark stands to the right of the icon, at 1.2 times its width: for an icon 80 wide at 96,
    // which is 16 beyond its edge.
    Utility::placeBySize(*icon, *mark,
                         [](Node& by, Node& placed) { placed.setPosition(by.width() * 1.2f, by.height() / 2); });
  }
  auto glow = ActionSprite::spriteWithActionFile(prizeGlow);
  if (!reward.big) glow->setScale(0.8f);
  ActionSprite* shown = Utility::addChildInCenterPos(icon, std::move(glow));
  shown->setZ(-1);
  // Loops with no end of its own; it stops when the icon is removed.
  shown->playAni(PlayMode::Loop);

  // There is one cheer at a time. A second big prize of the same draw neither adds another nor
  // restarts the timer of the first while it is showing.
  if (reward.big && !bigPrizeShown_) {
    bigPrizeShown_ = true;
    bigPrizeTimer_ = 0;
    auto cheer = Particles::create(Utility::getParticlePath("UI-texiao/cheer.plist"));
    cheer->setScale(2.5f);
    piece::put(*this, std::move(cheer), anchor::centre, toLocal({Utility::getScreenSize().width / 2, 0}), bigPrizeZ)
        ->setTag(bigPrizeTag);
  }
}

// Notices, descriptions and collecting

void TurnLayer::addTurnNotice(const TurnNotice& notice) {
  ticker_->addSubNode(Utility::createDiffColorWord(Utility::createTurnNoticeContent(notice, NoticeForm::Board),
                                                   font::plain, piece::textSize, anchor::topLeft,
                                                   static_cast<int>(ticker_->width()) - 20));
  ticker_->resetScrollLayerPos(ScrollEnd::End);
}

void TurnLayer::onTouchBegan(const Touch& touch) {
  // A touch anywhere closes the open description before the touch is handled, so a tap on another
  // slot can then open a new one.
  removeDescription();
  UILayer::onTouchBegan(touch);
}

void TurnLayer::removeDescription() {
  if (Node* shown = description_.get()) shown->removeFromParent();
  description_ = nullptr;
}

void TurnLayer::handleTurnReward(int slot) {
  removeDescription();
  const TurnInfo* info = currentInfo();
  // No description opens while the wheel is busy, since it is placed where the slot lies at this
  // moment. The slot is checked against the rewards of the wheel now on show.
  if (busy_ || !info || slot >= static_cast<int>(info->rewards.size())) return;
  auto text = piece::paragraph(info->rewards[slot].des, descriptionWidth, descriptionColor);
  // The frame grows with the text: a text 40 high gets a frame of 104.
  auto frame = Utility::createBg({descriptionFrame.width, text->height() + descriptionFrame.height}, false);
  piece::put(*frame, std::move(text), anchor::centre, frame->size().centre(), 1)->setAnchor(anchor::centre);
  Node* picture = wheel_->childByTag<Node>(slot);
  const Point at = toLocal(picture->toWorld(picture->size().centre()));
  Layer* shown = piece::put(*this, std::move(frame), anchor::centre, at, bigPrizeZ);
  // Time only hides the description; removeDescription takes it out of the layer at the next
  // touch.
  shown->runAction(act::sequence(act::delay(descriptionSeconds), act::hide()));
  description_ = shown;
}

void TurnLayer::handleGetReward() {
  if (client().turn.itemCount < 1) return Utility::showWarningWithKey("no_reward");
  TurnRequests::sendTurnGetReward();
}

void TurnLayer::event_turn_get_reward() {
  const int collected = client().turn.collectedCount;
  // If nothing was collected, the player is told so and the count on show stays.
  if (collected < 1) return Utility::showWarning(turnWord("get_reward2"));
  Utility::showWarning(word(turnWords, "get_reward1", collected));
  refreshItemCount();
}

void TurnLayer::handleMyReward() { openPopupOn(*this, LayerId::TurnMyRewardList, PopupOpenStyle::Pop); }

// The list of wins

bool TurnMyRewardListLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TurnMyRewardList))) return false;
  onTap("btn_close", &TurnMyRewardListLayer::handleClose);
  ScrollList* list = addListOver(node("layer_scroll_bg"));
  const auto& history = client().turn.savedTurnRewards;
  // Read from the back, so the win saved last stands at the top and the list needs no scrolling to
  // show it.
  for (auto reward = history.rbegin(); reward != history.rend(); ++reward)
    list->addSubNode(createMyRewardNotice(*reward, static_cast<int>(list->width()) - 20));
  showWordWhileEmpty(*list, turnWord("my_reward_none"));
  Utility::checkTeach(*this);
  return true;
}
