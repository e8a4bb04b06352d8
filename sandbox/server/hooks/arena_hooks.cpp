// The honour arena's buffs and honour boxes, which the veteran keeps: a buff bought stacks on the one kept, clearing
// drops them all, and a claimed box stays claimed. How far a purchase raises a stack is read from answers/arena.json.

#include <algorithm>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

sfs::Array& keptBuffs(Exchange& exchange) { return exchange.keptList("arenaBuffs"); }
sfs::Array& claimedBoxes(Exchange& exchange) { return exchange.keptList("arenaHonourBoxesClaimed"); }

/// The answer names the kind bought; the kept stack of that kind grows.
void buyBuff(Exchange& exchange) {
  if (exchange.answer.getOr("ret", 0) != 0 || !exchange.answer.contains("buff")) return;
  const int type = exchange.answer.getOr<sfs::Object>("buff").getOr("type", 0);
  sfs::Array& buffs = keptBuffs(exchange);
  auto kept = std::ranges::find_if(
      buffs, [type](const sfs::Value& each) { return each.getOr<sfs::Object>().getOr("type", 0) == type; });
  if (kept == buffs.end()) {
    buffs.push_back(sfs::Object{{"type", type}, {"cnt", 0}});
    kept = std::prev(buffs.end());
  }
  auto buff = kept->getOr<sfs::Object>();
  exchange.becomes(buff, "@boughtBuff");
  *kept = buff;
  exchange.answer.put("buff", buff);
}

void clearBuffs(Exchange& exchange) {
  if (exchange.answer.getOr("ret", 0) == 0) keptBuffs(exchange).clear();
}

bool isClaimed(Exchange& exchange, int boxId) {
  return std::ranges::any_of(claimedBoxes(exchange),
                             [boxId](const sfs::Value& each) { return each.getOr(0) == boxId; });
}

void showClaimed(Exchange& exchange) {
  auto boxes = exchange.answer.getOr<sfs::Array>("honbox");
  for (sfs::Value& each : boxes) {
    auto box = each.getOr<sfs::Object>();
    box.put("rec", isClaimed(exchange, box.getOr("boxid", 0)));
    each = box;
  }
  exchange.answer.put("honbox", boxes);
}

void claimBox(Exchange& exchange) {
  const int boxId = exchange.integer("boxid");
  if (exchange.answer.getOr("ret", 0) == 0 && !isClaimed(exchange, boxId)) claimedBoxes(exchange).push_back(boxId);
}

}  // namespace

void addArenaHooks(Hooks& hooks) {
  hooks["arena1.addbuff"] = buyBuff;
  hooks["arena1.clearbuff"] = clearBuffs;
  hooks["arena1.inithonbox"] = showClaimed;
  hooks["arena1.rechonbox"] = claimBox;
}

}  // namespace sandbox
