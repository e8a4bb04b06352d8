// The totem's evolving pays what its step asks, in gold and in things from the bag, as answers/wizard.json says.

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int goldShort = 14, thingsShort = 27;

// An answer without "ret" counts as a success; one that failed or has no "wid" costs nothing.
// Every check comes before the first spending, so a refused step takes neither things nor gold.
void evolve(Exchange& exchange) {
  if (exchange.answer.getOr("ret", 0) != 0 || !exchange.answer.contains("wid")) return;
  const auto price = exchange.expand("@totemEvolution").getOr<sfs::Object>();
  const auto things = price.getOr<sfs::Array>("items");
  const std::map<int, int> held = heldItems(exchange.role.kept);
  for (const sfs::Value& each : things) {
    const auto thing = each.getOr<sfs::Object>();
    const auto found = held.find(thing.getOr("id", 0));
    // With 3 held and a "qty" of 4 the step is refused. Things are checked before gold, so a
    // player short of both gets thingsShort.
    if (found == held.end() || found->second < thing.getOr("qty", 0)) return exchange.refuse(thingsShort);
  }
  if (exchange.role.variables.getOr("gold", 0) < price.getOr("gold", 0)) return exchange.refuse(goldShort);
  for (const sfs::Value& each : things) {
    const auto thing = each.getOr<sfs::Object>();
    spendItems(exchange, thing.getOr("id", 0), thing.getOr("qty", 0));
  }
  exchange.add("gold", -price.getOr("gold", 0));
}

}  // namespace

void addWizardHooks(Hooks& hooks) { hooks["wizard.upgrade"] = evolve; }

}  // namespace sandbox
