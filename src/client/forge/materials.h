#pragma once

enum class StuffUse { Reinforce = 0, Reset = 1, Slot = 2 };

namespace itemId {
/// Opens the slot that armour has for a fused gem.
inline constexpr int fifthSlotOpener = 10051;
}  // namespace itemId

// The forge's stones come in four tiers, for equipment of rising levels.
namespace Utility {

/// The tier, 1 to 4; 0 for a negative level.
int getStuffLevel(int equipmentLevel, StuffUse use);
/// The item that works on equipment of that level; 0 for a negative level.
int getStuffId(int equipmentLevel, StuffUse use);
/// How many stones of that level's tier the player holds.
int getCurResetCount(int equipmentLevel);
int getCurReinCount(int equipmentLevel);

}  // namespace Utility
