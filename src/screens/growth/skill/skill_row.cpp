/*
 * Draws one row of skill slots and the amulet beside it. The constructor finds the nodes by their
 * numbers; each call of show then empties the row and fills it again. When the amulet's skill is
 * also in a slot, that slot gets a sparkle and a bubble of text for a few seconds.
 */
#include "screens/growth/skill/skill_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/amulet/amulet.h"
#include "client/client.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "widgets/chat_lines.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr int amuletSkillLevel = 10;

constexpr int bubbleWidth = 350;
constexpr Point bubbleOffset{-bubbleWidth / 2, 20};
constexpr float bubbleSeconds = 3;
constexpr int sparkleZ = 1, bubbleZ = 2;

}  // namespace

std::optional<int> amuletSkillOf(int set) {
  // Amulets are looked up at negative positions: set 0 at -1, set 2 at -3.
  const auto amulet = client().amulet.getAmuletByPos(-(set + 1));
  // An amulet of level 9 gives nothing, one of level 10 gives its skill.
  if (!amulet || amulet->lv < amuletSkillLevel) return std::nullopt;
  return amulet->sk;
}

SkillRow::SkillRow(UILayer& screen, std::string_view stem, int firstNumber, std::string_view amuletName)
    : screen_(&screen), amulet_(screen.node(amuletName)) {
  for (int slot = 0; slot < slotCount; ++slot)
    slots_[slot] = screen.node(fmt::format("{}{}", stem, firstNumber + slot));
  screen.setVisible(amulet_, false);
}

std::optional<int> SkillRow::slotOf(const Node& node) const {
  // Compared by address, so a node inside a slot, such as its icon, does not count as the slot.
  const auto found = std::ranges::find(slots_, &node);
  if (found == slots_.end()) return std::nullopt;
  return static_cast<int>(found - slots_.begin());
}

void SkillRow::show(const SkillIds& skillIds, std::optional<int> amuletSkill) {
  // The bubble hangs on the slots' parent, so emptying the slots would leave it behind.
  if (bubble_) bubble_->removeFromParent();
  for (int slot = 0; slot < slotCount; ++slot) {
    slots_[slot]->removeAllChildren();
    Utility::addChildInCenterPos(slots_[slot], Utility::createSkillIcon(skillIds[slot]));
  }
  if (!amulet_) return;

  // An amulet whose skill is 0 or less still shows, but without icon or bubble; with no value at
  // all it is hidden.
  amulet_->setVisible(amuletSkill.has_value());
  amulet_->removeAllChildren();
  if (amuletSkill.value_or(0) <= 0) return;
  Utility::addChildByAnchorPos(amulet_, Utility::createSkillIcon(*amuletSkill), {0.45f, 0.5f});
  const auto holder = std::ranges::find(skillIds, *amuletSkill);
  // Only the first slot with the skill is pointed out.
  if (holder != skillIds.end()) pointOut(*slots_[holder - skillIds.begin()]);
}

void SkillRow::pointOut(Node& slot) {
  piece::put(slot, ActionSprite::spriteWithActionFile("ui-chakan1.act"), anchor::centre, slot.size().centre(), sparkleZ)
      ->playAni(PlayMode::Loop);
  // Beside the slot, so that the bubble moves with the row and no neighbour covers it.
  const std::string text = "#000000" + word("skillWord.plist", "amulet_skill");
  bubble_ = slot.parent()->addChild(Utility::createChatWordBg(text, bubbleWidth), bubbleZ);
  // The slot's top is converted to the parent's coordinates, then moved by -175 in x, half the
  // bubble's width, and by 20 in y.
  bubble_->setPosition(Utility::getPositionInDesNode(slot.parent(), &slot, anchor::top) + bubbleOffset);
  // Hidden after three seconds but not removed; the next show removes it.
  bubble_->runAction(act::sequence(act::delay(bubbleSeconds), act::hide()));
}

void SkillRow::setLastSlotOpen(bool open) { screen_->setEnabled(slots_.back(), open, false); }
