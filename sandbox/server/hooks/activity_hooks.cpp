// The trade fair: the last item of a line is made of the ones before it, which the bag gives up, and gold as the
// player's variables count it. The lines are read from the answer in answers/activities.json.

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int goldItem = 90002;

/// The answer's "fair" is the trade fair as its screen is told of it, which the hook takes out of the answer.
void trade(Exchange& exchange) {
  if (!exchange.answer.contains("fair")) return;
  const auto lines = exchange.answer.getOr<sfs::Object>("fair").getOr<sfs::Array>("det");
  exchange.answer.erase("fair");
  for (const sfs::Value& each : lines) {
    const auto line = each.getOr<sfs::Object>();
    if (line.getOr("detid", 0) != exchange.integer("detid")) continue;
    auto items = line.getOr<sfs::Array>("items");
    if (items.empty()) return;
    const sfs::Value made = items.back();
    items.pop_back();
    int gold = 0;
    for (const sfs::Value& material : items) {
      const auto needed = material.getOr<sfs::Object>();
      const int id = needed.getOr("id", 0), count = needed.getOr("qty", 1);
      id == goldItem ? void(gold += count) : void(spendItems(exchange, id, count));
    }
    if (gold > 0) exchange.answer.put("!add", sfs::Object{{"gold", -gold}});
    exchange.answer.put("!give", sfs::Array{made});
    return;
  }
}

}  // namespace

void addActivityHooks(Hooks& hooks) { hooks["act.rec4"] = trade; }

}  // namespace sandbox
