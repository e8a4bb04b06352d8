/*
 * Runs a bet on digit reels in two phases, each held by a flag. handleBet sets betting_ and sends
 * the request; the refresh event that follows lets receive trade it for spinning_, while a refusal
 * clears it. As long as spinning_ holds, the timer's run moves the digits and stops the reels one
 * by one, and checkStop ends the spin after the last. Between receive and that end, the balance
 * shown leaves out the win. The bet's figures are read through betOf at each use.
 */
#include "screens/shop/activity/activity_mammon_layer.h"

#include <fmt/format.h>

#include <cmath>

#include "app/global_event.h"
#include "client/activity/activity.h"
#include "client/activity/activity_requests.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/clip_layer.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"
#include "widgets/pieces.h"

namespace {

constexpr Size digitCell{52, 84};
constexpr int digits = 10;
constexpr float tickSeconds = 0.01f;
constexpr float startSpeed = 3.0f;
constexpr float secondsBetweenReels = 1;
constexpr float spinSoundSeconds = 1.2f;
constexpr Color textColor{255, 208, 152};
constexpr float ceilingScale = 0.8f;
constexpr int crossTag = 99;
constexpr float releaseSeconds = 0.5f;
constexpr int effectReel = 2;

int powerOfTen(int exponent) {
  int value = 1;
  for (int step = 0; step < exponent; ++step) value *= 10;
  return value;
}

std::optional<ActivityBaseInfo> betOf(int id) {
  return client().activity.getActivityBaseInfoById(id, ActivityBaseInfo::mammonType);
}

}  // namespace

bool ActivityMammonLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityMammon))) return false;
  onTap("btn_bet", &ActivityMammonLayer::handleBet);
  // Cut to whole pixels and taken from the first reel for all five, since rest and run space the
  // digits by this one height.
  digitHeight_ = std::trunc(node("layer_num0")->height());
  const std::string strip = Utility::getImagePath(reelDigits);
  for (int index = 0; index < reelCount; ++index) {
    Node* place = node(fmt::format("layer_num{}", index));
    ClipLayer* clip = place->addChild(make<ClipLayer>(place->size()));
    Reel& reel = reels_[static_cast<std::size_t>(index)];
    for (int digit = 0; digit < digits; ++digit) {
      // The ten digits lie side by side in one picture, so digit 3 is cut from x = 156.
      Owned<Sprite> sprite = Sprite::create(strip, {{digitCell.width * static_cast<float>(digit), 0}, digitCell});
      // An empty sprite stands in for a missing picture, because the other methods use the
      // pointers in reel.digits without a null check.
      if (!sprite) sprite = Sprite::create();
      sprite->setVisible(false);
      reel.digits[static_cast<std::size_t>(digit)] =
          piece::put(*clip, std::move(sprite), anchor::centre, {clip->width() / 2, clip->height() / 2});
    }
    reel.cross = Utility::addChildInCenterPos(clip, piece::image(reelCross));
    reel.cross->setTag(crossTag);
    reel.cross->setVisible(false);
  }
  listen(event::refreshActivityContent, &ActivityMammonLayer::receive);
  listen(event::activitiReceiveFail, &ActivityMammonLayer::betRefused);
  // A shortage is prompted for all, with no word of the bet's own.
  listen(event::fail, &ActivityMammonLayer::betRefused);
  every("run", tickSeconds, [this](float dt) { run(dt); });
  initLayer();
  return true;
}

void ActivityMammonLayer::initLayer() {
  const auto info = betOf(activityId_);
  if (!info) return;
  ScrollList* text = addListOver(node("layer_describe"));
  text->addSubNode(
      Utility::createWord(info->desc, {text->width(), 0}, engine::TextAlign::left, font::plain, 20, textColor));
  for (int index = 0; index < reelCount; ++index) {
    Reel& reel = reels_[static_cast<std::size_t>(index)];
    // A place that the ceiling cannot reach is crossed: with a ceiling of 500 the reels for 1, 10
    // and 100 stay open, and those for 1000 and 10000 are crossed.
    reel.crossed = info->mammon.up < powerOfTen(index);
    reel.cross->setVisible(reel.crossed);
    for (Sprite* digit : reel.digits) digit->setVisible(!reel.crossed);
    rest(reel, info->mammon.dia / powerOfTen(index) % 10);
  }
  refreshLayer();
}

void ActivityMammonLayer::refreshLayer() {
  const auto info = betOf(activityId_);
  if (!info) return;
  setEnabled("btn_bet", info->mammon.cnt > 0 && !betting_ && !spinning_);
  Node* ceiling = node("layer_up_diamond");
  // Each refresh draws the ceiling as a new sprite, so the old one has to go first or the two
  // would overlap.
  ceiling->removeAllChildren();
  if (auto digitsOfUp = Utility::getNumSprite(Utility::getImagePath("public/num-1.png"), 30, 42, info->mammon.up, -3)) {
    digitsOfUp->setScale(ceilingScale);
    piece::put(*ceiling, std::move(digitsOfUp), anchor::left, {0, ceiling->height() / 2});
  }
  setText("lab_bet", info->mammon.bet);
  setText("lab_count", info->mammon.cnt);
}

void ActivityMammonLayer::handleBet() {
  const auto info = betOf(activityId_);
  if (!info || betting_ || spinning_) return;
  if (client().getMyIntVar(var::diamond) < info->mammon.bet) return GlobalEvent::handleNotEnougDia();
  // Set before the request leaves, so that receive can tell this bet's answer from other
  // refreshes.
  betting_ = true;
  setEnabled("btn_bet", false);
  ActivityRequests::sendActivityReceive2(activityId_);
}

// Whatever else refreshes the activities, such as a VIP gift bought over this panel, only redraws the counts.
void ActivityMammonLayer::receive() {
  if (spinning_) return;
  const auto info = betOf(activityId_);
  if (!betting_ || !info) return refreshLayer();
  betting_ = false;
  spinning_ = true;
  spun_ = 0;
  soundTimer_ = 0;
  Utility::playSoundEffect("caishen1.wav");
  reelsInPlay_ = 0;
  for (Reel& reel : reels_) {
    if (!reel.crossed) ++reelsInPlay_;
    reel.speed = startSpeed;
    reel.accelerating = true;
    reel.stopped = false;
  }
  showDiamonds_(safeSubtract(client().getMyIntVar(var::diamond), info->mammon.dia));
}

// Failures of other requests arrive here too; they change nothing unless a bet is waiting for its
// answer.
void ActivityMammonLayer::betRefused() {
  if (!betting_) return;
  betting_ = false;
  refreshLayer();
}

void ActivityMammonLayer::run(float dt) {
  if (!spinning_) return;
  spun_ += dt;
  soundTimer_ += dt;
  if (soundTimer_ >= spinSoundSeconds) {
    soundTimer_ = 0;
    Utility::playSoundEffect("caishen1.wav");
  }
  const auto info = betOf(activityId_);
  // If the activity vanishes during the spin, the reels still stop, on zeros.
  int won = info ? info->mammon.dia : 0;
  const float top = std::trunc(3 * (digitHeight_ / 2));
  int reelIndex = 0;
  for (Reel& reel : reels_) {
    if (reel.crossed) continue;
    // Each reel starts a second after the one before it. The later ones start later still, so the
    // loop can end here.
    if (spun_ <= secondsBetweenReels * static_cast<float>(reelIndex)) break;
    ++reelIndex;
    // The digit is taken off before the check for a stopped reel, so the next reel gets its own: a
    // win of 307 gives 7, then 0, then 3.
    const int digit = won % 10;
    won /= 10;
    if (reel.stopped) continue;
    if (!reel.accelerating) {
      reel.stopped = true;
      rest(reel, digit);
      checkStop();
      // checkStop may just have opened crossed reels, and going on with the loop would set them
      // moving.
      if (!spinning_) return;
      continue;
    }
    // The speed is pixels per call and is not scaled by dt.
    for (Sprite* sprite : reel.digits) sprite->setY(sprite->y() + reel.speed);
    for (int k = 0; k < digits; ++k) {
      Sprite* sprite = reel.digits[static_cast<std::size_t>(k)];
      // A digit past the top goes one height below the digit before it. (k + 9) % 10 makes 9 the
      // one before 0, which closes the band into a ring.
      if (sprite->y() > top) sprite->setY(reel.digits[static_cast<std::size_t>((k + 9) % 10)]->y() - digitHeight_);
    }
    // Growth is 10% a call up to half the digit height, then 1% up to the full height. With a
    // height of 84 that takes 28 calls and then 67; the next call clears the flag, and the one
    // after it stops the reel.
    if (reel.speed < digitHeight_ / 2) {
      reel.speed *= 1.1f;
    } else if (reel.speed < digitHeight_) {
      reel.speed *= 1.01f;
    } else {
      reel.accelerating = false;
    }
  }
}

// Digit k lies (digit - k) heights from the middle: for 3 and a height of 84, digit 3 is at 42,
// digit 2 at 126 and digit 4 at -42.
void ActivityMammonLayer::rest(Reel& reel, int digit) const {
  for (int k = 0; k < digits; ++k) {
    reel.digits[static_cast<std::size_t>(k)]->setY(static_cast<float>(digit - k) * digitHeight_ + digitHeight_ / 2);
  }
}

void ActivityMammonLayer::checkStop() {
  int stopped = 0;
  for (const Reel& reel : reels_)
    if (!reel.crossed && reel.stopped) ++stopped;
  if (stopped >= reelsInPlay_) {
    // Silences the spin before the stop sound at the end of this method, which would otherwise be
    // cut off as well.
    Utility::stopAllSoundEffects();
    showDiamonds_(client().getMyIntVar(var::diamond));
    // Cleared before refreshLayer, which keeps the bet button disabled while it is set.
    spinning_ = false;
    refreshLayer();
    // A ceiling that the bet raised opens its reels only now.
    const auto info = betOf(activityId_);
    // Without the activity the ceiling counts as 0, below every place value, so the loop skips all
    // reels and never reads info.
    const int up = info ? info->mammon.up : 0;
    for (int index = 0; index < reelCount; ++index) {
      Reel& reel = reels_[static_cast<std::size_t>(index)];
      if (!reel.crossed || powerOfTen(index) > up) continue;
      reel.crossed = false;
      rest(reel, info->mammon.dia / powerOfTen(index) % 10);
      reel.cross->runAction(
          act::sequence(act::spawn(act::scaleTo(releaseSeconds, 1.5f), act::fadeOut(releaseSeconds)), act::hide()));
      for (Sprite* digit : reel.digits) {
        digit->setOpacity(0);
        digit->setVisible(true);
        digit->runAction(act::sequence(act::delay(releaseSeconds), act::fadeIn(releaseSeconds)));
      }
    }
    Node* middle = node(fmt::format("layer_num{}", effectReel));
    auto win = ActionSprite::spriteWithActionFile("ui-csll.act");
    win->setPosition(middle->position());
    ActionSprite* played = middle->parent()->addChild(std::move(win), -1);
    played->playAni(PlayMode::Once);
  }
  Utility::playSoundEffect("caishen2.wav");
}
