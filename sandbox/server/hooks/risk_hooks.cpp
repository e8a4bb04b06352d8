// The boost queue's bids: the diamonds bid on an open slot stay on it, and the queue shows them with what opening it
// paid. A bid is one of the two sizes that the run screen quotes ("@riskQueueBidSizes", answers/risk.json).

#include <string>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int noSuchSlot = 12, noSuchBid = 26;
constexpr std::string_view bidsKey = "riskQueueBids";

std::string slotKey(int slot) { return std::to_string(slot); }

void showBids(Exchange& exchange) {
  const auto bids = exchange.role.kept.getOr<sfs::Object>(bidsKey);
  auto slots = exchange.answer.getOr<sfs::Array>("sums");
  for (sfs::Value& each : slots) {
    auto slot = each.getOr<sfs::Object>();
    slot.put("dia", slot.getOr("dia", 0) + bids.getOr(slotKey(slot.getOr("id", 0)), 0));
    each = slot;
  }
  if (!slots.empty()) exchange.answer.put("sums", slots);
}

void bid(Exchange& exchange) {
  // Answers that keep no queue are not the game's, and are left as they are.
  const sfs::Value* opened = exchange.role.kept.find("riskQueueSlots");
  if (!opened || exchange.answer.getOr("ret", 0) != 0) return;
  const int slot = exchange.integer("id"), diamonds = exchange.integer("dia");
  if (slot < 1 || slot > opened->getOr(0)) return exchange.refuse(noSuchSlot);
  bool quoted = false;
  for (const auto& [name, size] : exchange.expand("@riskQueueBidSizes").getOr<sfs::Object>()) {
    quoted = quoted || size.getOr(0) == diamonds;
  }
  if (!quoted) return exchange.refuse(noSuchBid);
  auto bids = exchange.role.kept.getOr<sfs::Object>(bidsKey);
  bids.put(slotKey(slot), bids.getOr(slotKey(slot), 0) + diamonds);
  exchange.role.kept.put(bidsKey, std::move(bids));
  exchange.add("diamond", -diamonds);
}

}  // namespace

void addRiskHooks(Hooks& hooks) {
  hooks["risk.getsummon"] = showBids;
  hooks["risk.adddia"] = bid;
}

}  // namespace sandbox
