#pragma once

#include <string_view>

#include "client/player/costs.h"
#include "core/callback.h"

struct Cost {
  CostType type = CostType::Diamonds;
  int amount = 0;
};

// Asking the player to pay.
namespace Utility {

/// Runs `send` if the player holds enough, and otherwise shows the shortage.
void sendCmd(CostType type, int amount, const Callback& send);

/// Asks first, and looks at the funds once the player has agreed:
///
///     confirmPrice(word("confirmWord.plist", "well_draw", price), {CostType::Diamonds, price},
///                  Callback::unowned(&WellRequests::sendWellDraw));
void confirmPrice(std::string_view question, Cost cost, Callback send, std::string_view buttonWord = {});
/// The same for a word of "confirmWord.plist" whose only mark is the price.
void confirmPriceWithKey(std::string_view key, Cost cost, Callback send);
/// Asks whether to spend that item in place of the price.
void showConfirmCallFunUseCard(int cardItemId, Callback onConfirm);

// Each offers one more while today's purchases last, and after that the VIP screen.
void buyEnergy();
void buyTowerTimes();

/// The diamonds that a gold exchange costs after that many today.
int getExchangeGoldPrice(int timesUsed);

}  // namespace Utility
