// The books that every answer keeps, whatever its feature: a price is taken only when it can be paid, and a refusal
// takes nothing, from its hook included.

#include <cstdint>
#include <string>
#include <utility>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

/// The code that a shortage of that variable, or of "item", is refused with: the answer's own "!short", or else the
/// one that "@shortage" gives it.
int shortageCode(Exchange& exchange, const std::string& what) {
  if (const sfs::Value* own = exchange.answer.find("!short")) return own->getOr(0);
  return exchange.expand("@shortage", {{"short", what}}).getOr(0);
}

/// The first variable that the answer's "!add" would take below nothing.
std::string firstShortVariable(const Exchange& exchange) {
  for (const auto& [name, amount] : exchange.answer.getOr<sfs::Object>("!add")) {
    const int taken = amount.getOr(0);
    if (taken < 0 && std::int64_t{exchange.role.variables.getOr(name, 0)} + taken < 0) return name;
  }
  return {};
}

}  // namespace

bool payItems(Exchange& exchange, int id, int count) {
  const std::map<int, int> held = heldItems({{"bag", exchange.role.kept["bag"]}});
  const auto found = held.find(id);
  if (count > 0 && (found == held.end() || found->second < count)) {
    exchange.shortOf = "item";
    return false;
  }
  return spendItems(exchange, id, count) == count;
}

void keepBooks(Exchange& exchange, const sfs::Object& keptBefore) {
  if (exchange.answer.getOr("ret", 0) == 0) {
    if (exchange.shortOf.empty()) exchange.shortOf = firstShortVariable(exchange);
    if (!exchange.shortOf.empty()) exchange.refuse(shortageCode(exchange, exchange.shortOf));
  }
  if (exchange.answer.getOr("ret", 0) == 0) return;
  // No refusal is paid for or counted.
  exchange.answer.erase("!add");
  exchange.answer.erase("!keep");
  if (!exchange.refused) return;
  // What the hook moved goes back where it was; the turns that the answer took stay taken, so that a list of outcomes
  // goes round alike whether or not an answer on the way was refused.
  sfs::Value turns = exchange.role.kept["turns"];
  exchange.role.kept = keptBefore;
  exchange.role.kept.put("turns", std::move(turns));
}

}  // namespace sandbox
