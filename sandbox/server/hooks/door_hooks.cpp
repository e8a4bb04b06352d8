// The gate's shop: a good is bought at the warrior points that the shop's list asks for it, and its number of the item
// goes into the bag, or among the player's variables for a currency. The list is read from the answer in
// answers/door.json.

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int notInTheShop = 12;

/// The answer's "shop" is the list, which the hook takes out of it.
void buy(Exchange& exchange) {
  if (!exchange.answer.contains("shop")) return;
  const auto shop = exchange.answer.getOr<sfs::Array>("shop");
  exchange.answer.erase("shop");
  for (const sfs::Value& each : shop) {
    const auto good = each.getOr<sfs::Object>();
    if (good.getOr("id", 0) != exchange.integer("id")) continue;
    sfs::Object moved{{"warrior", -good.getOr("price", 0)}};
    // A good that is a currency, as refining stones, is counted among the player's variables, not put into the bag.
    const std::string currency = exchange.expand("@currencyOf", {{"cid", good.getOr("id", 0)}}).getOr<std::string>();
    if (currency.empty()) {
      exchange.answer.put("!give",
                          sfs::Array{sfs::Object{{"id", good["id"]}, {"qty", good["num"]}, {"lv", good["lv"]}}});
    } else {
      moved.put(currency, good.getOr("num", 0));
    }
    exchange.answer.put("!add", std::move(moved));
    return;
  }
  exchange.refuse(notInTheShop);
}

}  // namespace

void addDoorHooks(Hooks& hooks) { hooks["door.buy"] = buy; }

}  // namespace sandbox
