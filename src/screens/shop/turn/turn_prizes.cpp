/*
 * Picks the pictures and texts of the lottery's prizes, and works out how far and how fast the
 * wheel must turn to stop on a slot. The functions keep no state: the caller passes rotation,
 * speed and decay. For a slowing spin, adjustSpeed gives the start speed, getRotationNum the ticks
 * it lasts and getRotationAngle the degrees covered, so the three agree only when given the same
 * decay.
 */
#include "screens/shop/turn/turn_prizes.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "client/turn/turn.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/notice_texts.h"
#include "widgets/pieces.h"

namespace {

constexpr int starDust = 8;
constexpr int lastKind = 11;
constexpr Size markCell{56, 78};
constexpr float markScale = 0.3f;

/// By `rtype`; the first three and the last three are items.
constexpr std::array<std::string_view, lastKind + 1> generic{"p-wt.png",   "p-ped.png", "p-cai.png", "p-coin.png",
                                                             "p-tili.png", "p-sw.png",  "p-d.png",   "p-exp.png",
                                                             "p-star.png", "p-zhe.png", "p-x.png",   "p-liwu.png"};

bool isItem(int rtype) { return rtype <= 2 || rtype >= 9; }

/// The angle that the wheel's turn undoes, in whole degrees, with the sign of the undone turn.
int undone(float rotation) { return static_cast<int>(-rotation) % 360; }

}  // namespace

std::string turnRewardPicture(int rtype) {
  if (rtype < 0 || rtype > lastKind) return {};
  return Utility::getImagePath(fmt::format("zuanpan/{}", generic[rtype]));
}

Owned<Sprite> createTurnPrizeIcon(const TurnPrize& prize) {
  if (prize.rtype < 0 || prize.rtype > lastKind) return nullptr;
  Owned<Sprite> icon;
  if (isItem(prize.rtype)) {
    const ItemKind kind = Utility::getItemType(prize.itid);
    // A box goes by its own `icon` number when that is not negative; other items, and boxes
    // without one, go by their item id.
    icon = Utility::createItemIcon(kind, kind == ItemKind::Box && prize.icon >= 0 ? prize.icon : prize.itid);
  } else if (prize.rtype == starDust) {
    icon = piece::pictureIfAny(Utility::getImagePath(fmt::format("xing/x_{}.png", prize.itid)));
  }
  // Kinds that are neither items nor star dust, and those whose own picture was not found, fall
  // back on the kind's general picture.
  return icon ? std::move(icon) : Sprite::createOrEmpty(turnRewardPicture(prize.rtype));
}

Owned<Node> createDoubleMark() {
  return GlyphLabel::create(":2", Utility::getImagePath("others/criticalNumber.png"), markCell, '.');
}

Owned<Layer> createMyRewardNotice(const MyTurnReward& reward, int width) {
  const std::string text = word("turnWord.plist", "my_reward", Utility::getTurnNoticeRewardColor(reward.col),
                                Utility::getTurnRewardName(reward), reward.cnt);
  auto line = Utility::createDiffColorWord(text, font::plain, piece::textSize, anchor::topLeft, width);
  if (reward.db) {
    Node* mark = piece::put(*line, createDoubleMark(), anchor::bottomRight, {line->width(), -line->height()});
    mark->setScale(markScale);
  }
  return line;
}

std::optional<int> firstSlotOf(std::span<const TurnReward> slots, int rtype) {
  // Slots past the eighth are not on the wheel: a list of ten is searched at 0 to 7 only, and an
  // empty one gives nothing.
  const int shown = std::min<int>(static_cast<int>(slots.size()), wheelSlots);
  for (int slot = 0; slot < shown; ++slot)
    if (slots[slot].rtype == rtype) return slot;
  return std::nullopt;
}

std::optional<int> lastSlotOf(std::span<const TurnReward> slots, int rtype) {
  const int shown = std::min<int>(static_cast<int>(slots.size()), wheelSlots);
  for (int slot = shown - 1; slot >= 0; --slot)
    if (slots[slot].rtype == rtype) return slot;
  return std::nullopt;
}

int getRotationNum(float speed, float decay) {
  int ticks = 1;
  // Speed 1 with decay 0.5 gives 2 ticks: 0.5 still counts, 0.25 ends the loop. The decay must be
  // below 1 for the loop to end.
  for (speed *= decay; speed >= 0.5f; speed *= decay) ++ticks;
  return ticks;
}

float getRotationAngle(float speed, float decay, int ticks) {
  // The sum of a geometric series: speed 1, decay 0.5 and 2 ticks give 1 * 0.75 / 0.5 = 1.5, which
  // is 1 + 0.5. A decay of 1 would divide by zero.
  return speed * (1 - std::pow(decay, static_cast<float>(ticks))) / (1 - decay);
}

float adjustSpeed(float distance, float decay, float rotation, float slotRotation) {
  float diff = static_cast<float>(undone(rotation)) - slotRotation;
  if (diff < 0) diff += 360;
  const float full = std::trunc(distance / 360) * 360;
  float total = full + diff;
  if (total <= 360) total += 360;
  // Solves that sum for the start speed, taking the speed left at the end as its lowest value,
  // half a degree times the decay. Rotation 30, slot 45, distance 1000 and decay 0.98 give diff
  // -75 + 360 = 285, full 720, total 1005 and speed 20.1 + 0.49 = 20.59.
  return total * (1 - decay) + decay * 0.5f;
}

float turnToSlot(float rotation, float slotRotation) {
  const float a = static_cast<float>(undone(rotation));
  return static_cast<float>(static_cast<int>(a - slotRotation) % 360 + 360);
}
