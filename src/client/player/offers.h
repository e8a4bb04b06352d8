#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "client/player/costs.h"
#include "core/callback.h"
#include "ui/prompt/prompts.h"

struct Cost {
  CostType type = CostType::Diamonds;
  int amount = 0;
};

// Asking the player to pay.
namespace Utility {

/// Runs `send` if the player holds enough, and otherwise shows the shortage.
void sendCmd(CostType type, int amount, const Callback& send);

/// `send` wrapped so that it runs only while the player holds the funds, and otherwise shows the shortage.
Callback payingFirst(Cost funds, Callback send);

/// Every confirmation of "confirmWord.plist" comes this way. It asks with the word of `key`, its "@" marks filled in
/// turn by the values, and runs `send` once the player agrees. Given the funds, it looks at them then, and shows the
/// shortage in place of sending; without them the server alone judges the price.
///
///     confirmPrice("buybag", {*this, &BagLayer::buyPage}, price);
///     confirmPrice("well_draw", Cost{CostType::Diamonds, price}, {*this, &WellLayer::sendDraw}, price);
template <class... Values>
void confirmPrice(std::string_view key, std::optional<Cost> funds, Callback send, const Values&... values) {
  showConfirmCallFunWithKey(key, funds ? payingFirst(*funds, std::move(send)) : std::move(send), values...);
}
template <class... Values>
void confirmPrice(std::string_view key, Callback send, const Values&... values) {
  confirmPrice(key, std::nullopt, std::move(send), values...);
}
/// Asks whether to spend that item in place of the price.
void showConfirmCallFunUseCard(int cardItemId, Callback onConfirm);

// Each offers one more while today's purchases last, and after that the VIP screen.
void buyEnergy();
void buyTowerTimes();

/// The diamonds that a gold exchange costs after that many today.
int getExchangeGoldPrice(int timesUsed);

}  // namespace Utility
