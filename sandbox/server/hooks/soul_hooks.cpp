// Exploring for souls: what is found waits in a kept row of sixteen until it is picked or sold. What a find is, and
// the place that the exploring moves to, are read from answers/soul.json.

#include <algorithm>
#include <utility>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int rowStart = 2000;
constexpr std::size_t rowSize = 16;
constexpr int rowIsFull = 8;

sfs::Array& rowOf(Exchange& exchange) { return exchange.keptList("soulRow"); }

/// The next soul into the first place after the row, and the exploring's new place. False when the row is full.
bool findOne(Exchange& exchange, sfs::Object& find) {
  sfs::Array& row = rowOf(exchange);
  if (row.size() >= rowSize) return false;
  const int pos = rowStart + static_cast<int>(row.size());
  auto soul = exchange.expand("@foundSoul", {{"n", static_cast<int>(row.size())}}).getOr<sfs::Object>();
  soul.put("pos", pos);
  row.push_back(soul);
  const int step = exchange.expand("@nextStep", {{"step", exchange.role.kept.getOr("soulStep", 0)}}).getOr(0);
  exchange.role.kept.put("soulStep", step);
  find.put("soul", soul);
  find.put("info", sfs::Object{{"step", step}, {"summon", exchange.role.kept.getOr("soulSummons", 0)}});
  return true;
}

void exploreOnce(Exchange& exchange) {
  if (!findOne(exchange, exchange.answer)) exchange.refuse(rowIsFull);
}

void exploreRepeatedly(Exchange& exchange) {
  sfs::Array finds;
  const int most = exchange.expand("@repeatFinds").getOr(1);
  for (sfs::Object find; std::cmp_less(finds.size(), most) && findOne(exchange, find); find = {}) finds.push_back(find);
  exchange.answer.put("souls", finds);
}

void takeFromRow(Exchange& exchange) {
  std::erase_if(rowOf(exchange), [pos = exchange.integer("pos")](const sfs::Value& soul) {
    return soul.getOr<sfs::Object>().getOr("pos", 0) == pos;
  });
}

void toggleLock(Exchange& exchange) {
  const int pos = exchange.integer("pos");
  for (sfs::Value& each : exchange.keptList("soulBag")) {
    auto soul = each.getOr<sfs::Object>();
    if (soul.getOr("pos", 0) != pos) continue;
    const bool locked = !soul.getOr("lock", false);
    soul.put("lock", locked);
    each = soul;
    exchange.answer.put("lock", locked);
  }
}

}  // namespace

void addSoulHooks(Hooks& hooks) {
  hooks["exp.doonce"] = exploreOnce;
  hooks["exp.doall"] = exploreOnce;
  hooks["exp.repeat"] = exploreRepeatedly;
  hooks["exp.pick"] = takeFromRow;
  hooks["exp.sell"] = takeFromRow;
  hooks["exp.lock"] = toggleLock;
}

}  // namespace sandbox
