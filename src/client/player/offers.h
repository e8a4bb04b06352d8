#pragma once

#include <optional>
#include <string>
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

/// A word of "confirmWord.plist", and the word of "btnWord.plist" that its confirm button says in place of the usual.
struct PriceQuestion {
  PriceQuestion(const char* key) : key(key) {}
  /// The key is read while the question is asked, within the call.
  PriceQuestion(const std::string& key) : key(key) {}
  PriceQuestion(std::string_view key, std::string_view button = {}) : key(key), button(button) {}

  std::string_view key;
  std::string_view button;
};

/// Every confirmation of "confirmWord.plist" comes this way. It asks with the word of `key`, its "@" marks filled in
/// turn by the values, and runs `send` once the player agrees. Given the funds, it looks at them then, and shows the
/// shortage in place of sending; without them the server alone judges the price.
///
///     confirmPrice("buybag", {*this, &BagLayer::buyPage}, price);
///     confirmPrice("well_draw", Cost{CostType::Diamonds, price}, {*this, &WellLayer::sendDraw}, price);
///     confirmPrice({"risk_3", "btn_yes"}, {*this, &RiskLayer::sendBoost}, price);
template <class... Values>
void confirmPrice(PriceQuestion question, std::optional<Cost> funds, Callback send, const Values&... values) {
  Callback paying = funds ? payingFirst(*funds, std::move(send)) : std::move(send);
  if (question.button.empty()) return showConfirmCallFunWithKey(question.key, std::move(paying), values...);
  showConfirmCallFun(word("confirmWord.plist", question.key, values...), std::move(paying),
                     word("btnWord.plist", question.button));
}
template <class... Values>
void confirmPrice(PriceQuestion key, Callback send, const Values&... values) {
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
