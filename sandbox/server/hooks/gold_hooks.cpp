// The gold exchange. Its prices, its allowance and what an exchange makes are read from answers/player.json.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int mostInABatch = 10;

constexpr std::string_view madeKey = "goldExchanges";

/// Answers that keep no count of the day's exchanges are not the game's, and are left as they are.
bool counted(const Exchange& exchange) { return exchange.role.kept.contains(madeKey); }
int madeToday(const Exchange& exchange) { return exchange.role.kept.getOr(madeKey, 0); }

int priceOf(const Exchange& exchange, int number) { return exchange.expand("@exGoldPrice", {{"n", number}}).getOr(0); }

}  // namespace

void addGoldHooks(Hooks& hooks) {
  hooks["sys.exgold"] = [](Exchange& exchange) {
    if (counted(exchange)) exchange.add("diamond", -priceOf(exchange, madeToday(exchange)));
  };

  // As many as are left today, at most ten, and no more than the diamonds pay for, each at its own price.
  hooks["sys.batchgold"] = [](Exchange& exchange) {
    if (!counted(exchange)) return;
    const int made = madeToday(exchange);
    const int left = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{exchange.expand("@exGoldAllowed").getOr(0)} - made, 0, mostInABatch));
    const int diamonds = exchange.role.variables.getOr("diamond", 0);
    int count = 0, cost = 0;
    for (; count < left; ++count) {
      const int price = priceOf(exchange, made + count);
      if (std::int64_t{cost} + price > diamonds) break;
      cost += price;
    }
    for (auto& [name, value] : exchange.expand("@exGold", {{"count", count}, {"cost", cost}}).getOr<sfs::Object>())
      exchange.answer.put(name, std::move(value));
  };
}

}  // namespace sandbox
