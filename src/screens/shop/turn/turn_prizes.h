#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"

struct TurnPrize;
struct TurnReward;
struct MyTurnReward;

// What the wheels' prizes look like, and where they stand on a wheel.

/// The wheel shows its first eight slots.
inline constexpr int wheelSlots = 8;
inline constexpr float slotDegrees = 45;

/// The picture of a kind of reward in general; empty for a kind without one.
std::string turnRewardPicture(int rtype);
/// What was won: the item itself where there is one, else the kind's picture. Null for a kind without a picture.
Owned<Sprite> createTurnPrizeIcon(const TurnPrize& prize);
/// The line of the player's own win, in its grade's colour, wrapped at `width`.
Owned<Layer> createMyRewardNotice(const MyTurnReward& reward, int width);
/// "×2" in the large digits, for a doubled prize.
Owned<Node> createDoubleMark();

/// The first, or the last, of the shown slots that holds a kind of reward.
std::optional<int> firstSlotOf(std::span<const TurnReward> slots, int rtype);
std::optional<int> lastSlotOf(std::span<const TurnReward> slots, int rtype);

// The single draw's slowing spin. The wheel turns by the speed each tick, and the speed is multiplied by the decay
// factor `d` until it falls below half a degree.

/// The ticks that a speed lasts; at least 1.
int getRotationNum(float speed, float decay);
/// The degrees that those ticks cover.
float getRotationAngle(float speed, float decay, int ticks);
/// The start speed at which the wheel, now at `rotation`, comes to rest with the slot at `slotRotation` on top, after
/// as many whole turns as `distance` holds.
float adjustSpeed(float distance, float decay, float rotation, float slotRotation);
/// The turn, of one to two rounds, that brings that slot to the top in a several-draw.
float turnToSlot(float rotation, float slotRotation);
