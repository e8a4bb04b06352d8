#pragma once

enum class CostType { Energy = 0, Diamonds = 1, Gold = 2 };

namespace Utility {

/// Whether the player holds that much. When not, they are told so, and offered more where there is any to buy.
bool isCanSendCmd(CostType type, int amount);

/// Says that the energy has run out, and offers to buy some while today's purchases last.
void offerEnergy();
/// The diamonds that energy costs after that many purchases today.
int getBuyHpPrice(int timesBought);

}  // namespace Utility
