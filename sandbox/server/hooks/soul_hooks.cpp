// Exploring for souls: what is found waits in a kept row of sixteen until it is picked or sold. What a find is, and
// the place that the exploring moves to, are read from the answers in answers/soul.json. The bag and the worn souls
// are kept too: a soul put on or taken off changes places with whatever lies there, and a merge leaves the better of
// the two where the other was dropped.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int rowStart = 2000;
constexpr std::size_t rowSize = 16;
constexpr int rowIsFull = 8, rowIsEmpty = 10;

sfs::Array& rowOf(Exchange& exchange) { return exchange.keptList("soulRow"); }

/// What the answer says may be found: a soul for each length of the row, and the place that each place leads to.
/// The hook takes them out of the answer.
struct Finds {
  sfs::Array souls;
  sfs::Array nextSteps;
};

std::optional<Finds> takeFinds(Exchange& exchange) {
  if (!exchange.answer.contains("finds")) return std::nullopt;
  Finds finds{exchange.answer.getOr<sfs::Array>("finds"), exchange.answer.getOr<sfs::Array>("nextSteps")};
  exchange.answer.erase("finds");
  exchange.answer.erase("nextSteps");
  return finds;
}

/// The next soul into the first place after the row, and the exploring's new place. False when the row is full.
bool findOne(Exchange& exchange, const Finds& finds, sfs::Object& find) {
  sfs::Array& row = rowOf(exchange);
  if (row.size() >= rowSize || row.size() >= finds.souls.size()) return false;
  auto soul = finds.souls[row.size()].getOr<sfs::Object>();
  // The first place that is free: a soul picked or sold from the middle leaves its place open.
  KeptItems places{exchange, "soulRow"};
  int pos = rowStart;
  while (places.find(pos)) ++pos;
  soul.put("pos", pos);
  row.push_back(soul);
  const int step = exchange.role.kept.getOr("soulStep", 0);
  const int next = step >= 0 && std::cmp_less(step, finds.nextSteps.size()) ? finds.nextSteps[step].getOr(0) : 0;
  exchange.role.kept.put("soulStep", next);
  find.put("soul", soul);
  find.put("info", sfs::Object{{"step", next}, {"summon", exchange.role.kept.getOr("soulSummons", 0)}});
  return true;
}

/// The gold that exploring from that place costs, as the storage's list asks it.
int placePrice(Exchange& exchange, int place) {
  const auto prices = exchange.expand("@soulPlacePrices").getOr<sfs::Array>();
  return place >= 0 && std::cmp_less(place, prices.size()) ? prices[place].getOr(0) : 0;
}

/// A find is paid at the price that the storage's list asks for the place where the exploring stood.
void exploreOnce(Exchange& exchange) {
  const auto finds = takeFinds(exchange);
  if (!finds) return;
  const int price = placePrice(exchange, exchange.role.kept.getOr("soulStep", 0));
  if (!findOne(exchange, *finds, exchange.answer)) return exchange.refuse(rowIsFull);
  exchange.add("gold", -price);
}

/// Explores as often as the answer allows, each time at its place's price, while the gold pays for it: a repeat that
/// can pay for nothing finds nothing.
void exploreRepeatedly(Exchange& exchange) {
  const auto finds = takeFinds(exchange);
  if (!finds) return;
  const int most = exchange.answer.getOr("most", 1);
  exchange.answer.erase("most");
  const int gold = exchange.role.variables.getOr("gold", 0);
  int paid = 0;
  sfs::Array found;
  while (std::cmp_less(found.size(), most)) {
    const int price = placePrice(exchange, exchange.role.kept.getOr("soulStep", 0));
    if (paid + price > gold) break;
    sfs::Object find;
    if (!findOne(exchange, *finds, find)) {
      if (found.empty()) return exchange.refuse(rowIsFull);
      break;
    }
    paid += price;
    found.push_back(find);
  }
  if (paid > 0) exchange.add("gold", -paid);
  exchange.answer.put("souls", found);
}

/// A soul sold from the row pays what the answers ask for as many as were sold; an empty place sells nothing.
void sellFromRow(Exchange& exchange) {
  if (!exchange.answer.contains("pos")) return;
  const std::size_t before = rowOf(exchange).size();
  std::erase_if(rowOf(exchange), [pos = exchange.integer("pos")](const sfs::Value& soul) {
    return soul.getOr<sfs::Object>().getOr("pos", 0) == pos;
  });
  const auto sold = static_cast<int>(before - rowOf(exchange).size());
  const int gold = exchange.expand("@soulSales", {{"sold", sold}}).getOr(0);
  exchange.answer.put("gold", gold);
  if (gold > 0) exchange.add("gold", gold);
}

/// A repeat's craft keeps the row's first souls by place, as many as the answers say, and sells the rest for what
/// selling pays: all that it earns.
void craftRow(Exchange& exchange) {
  if (!exchange.answer.contains("list")) return;
  sfs::Array& row = rowOf(exchange);
  std::ranges::sort(row, {}, [](const sfs::Value& soul) { return soul.getOr<sfs::Object>().getOr("pos", 0); });
  const auto keeps = static_cast<std::size_t>(std::max(exchange.expand("@craftKeeps").getOr(0), 0));
  const auto sold = static_cast<int>(row.size() > keeps ? row.size() - keeps : 0);
  if (sold > 0) row.resize(keeps);
  const int gold = exchange.expand("@soulSales", {{"sold", sold}}).getOr(0);
  exchange.answer.put("list", row);
  exchange.answer.put("gold", gold);
  if (gold > 0) exchange.add("gold", gold);
}

/// Every soul of the row is sold; an empty row has nothing to sell.
void sellRow(Exchange& exchange) {
  if (!exchange.answer.contains("list")) return;
  const auto sold = static_cast<int>(rowOf(exchange).size());
  if (sold == 0) return exchange.refuse(rowIsEmpty);
  rowOf(exchange).clear();
  const int gold = exchange.expand("@soulSales", {{"sold", sold}}).getOr(0);
  exchange.answer.put("gold", gold);
  exchange.add("gold", gold);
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

KeptItems soulBagOf(Exchange& exchange) { return {exchange, "soulBag"}; }
KeptItems wornSoulsOf(Exchange& exchange) { return {exchange, "soulWorn"}; }

constexpr int firstCell = 1000;

/// The first of the bag's open cells that is free; none when all are taken.
std::optional<int> freeCell(Exchange& exchange, KeptItems& bag) {
  // Counted wide, since any number of cells may be open; the first free one comes soon after what the bag holds.
  const std::int64_t cells = exchange.role.variables.getOr("soulcnt", 0);
  for (std::int64_t pos = firstCell; pos < firstCell + cells; ++pos) {
    if (!bag.find(static_cast<int>(pos))) return static_cast<int>(pos);
  }
  return std::nullopt;
}

/// A soul picked from the row goes into the first free cell of the bag; with no cell free it stays, refused.
void pickFromRow(Exchange& exchange) {
  KeptItems row{exchange, "soulRow"}, bag = soulBagOf(exchange);
  const int pos = exchange.integer("pos");
  if (!row.find(pos)) return;
  const std::optional<int> cell = freeCell(exchange, bag);
  if (!cell) return exchange.refuse(rowIsFull);
  bag.put(*row.take(pos), *cell);
}

/// The row's souls in turn into the bag's free cells; what finds none stays in the row, which the answer lists.
void pickAllFromRow(Exchange& exchange) {
  KeptItems bag = soulBagOf(exchange);
  sfs::Array left;
  for (const sfs::Value& each : sfs::Array(rowOf(exchange))) {
    const std::optional<int> cell = freeCell(exchange, bag);
    cell ? void(bag.put(each.getOr<sfs::Object>(), *cell)) : left.push_back(each);
  }
  rowOf(exchange) = left;
  // A full bag refuses, and says what it could not take.
  if (!left.empty()) exchange.answer = {{"ret", rowIsFull}};
  exchange.answer.put("list", std::move(left));
}

void answerSouls(Exchange& exchange) {
  exchange.answer.put("equiped", exchange.keptList("soulWorn"));
  exchange.answer.put("bag", exchange.keptList("soulBag"));
}

/// From `fromPos` of one list to `toPos` of the other, which gives back what lay there.
void moveSoul(Exchange& exchange, KeptItems from, int fromPos, KeptItems to, int toPos) {
  if (!from.find(fromPos)) return;
  from.exchange(fromPos, to, toPos);
  answerSouls(exchange);
}

/// A higher type wins, then a higher level, then more experience; on a tie the target does.
bool outdoes(const sfs::Object& soul, const sfs::Object& other) {
  for (const auto key : {"type", "lv", "exp"}) {
    if (soul.getOr(key, 0) != other.getOr(key, 0)) return soul.getOr(key, 0) > other.getOr(key, 0);
  }
  return false;
}

void merge(Exchange& exchange) {
  KeptItems bag = soulBagOf(exchange);
  const int dragged = exchange.integer("pos1"), target = exchange.integer("pos2");
  if (dragged == target || !bag.find(dragged) || !bag.find(target)) return;
  const sfs::Object mover = *bag.take(dragged), stayer = *bag.find(target);
  sfs::Object winner = outdoes(mover, stayer) ? mover : stayer;
  const sfs::Object& loser = outdoes(mover, stayer) ? stayer : mover;
  sfs::Object names = winner;
  names.put("otherExp", loser.getOr("exp", 0));
  for (const auto& [key, value] : exchange.expand("@mergedSoul", names).getOr<sfs::Object>()) winner.put(key, value);
  bag.put(std::move(winner), target);
  exchange.answer.put("bag", exchange.keptList("soulBag"));
}

sfs::Object exploring(const Exchange& exchange) {
  return exchange.expand("@config").getOr<sfs::Object>().getOr<sfs::Object>("explore");
}

int posOf(const sfs::Object& soul) { return soul.getOr("pos", 0); }

/// A locked soul, and one at the highest level of its kind, take no part in merging all.
bool mergesWithAll(const sfs::Object& soul, int highestLevel) {
  const int type = soul.getOr("type", 0);
  return !soul.getOr("lock", false) && !(type >= 3 && type <= 7 && soul.getOr("lv", 0) == highestLevel);
}

/// The best soul, the first of equals in the bag, takes the others in turn, as a merge of two does.
void mergeAll(Exchange& exchange) {
  if (!exchange.answer.contains("bag")) return;
  KeptItems bag = soulBagOf(exchange);
  const int highestLevel = exploring(exchange).getOr("maxlv", 0);
  std::vector<sfs::Object> merging;
  for (const sfs::Value& each : exchange.keptList("soulBag")) {
    auto soul = each.getOr<sfs::Object>();
    if (mergesWithAll(soul, highestLevel)) merging.push_back(std::move(soul));
  }
  if (merging.size() < 2) return;
  std::ranges::sort(merging, {}, posOf);
  auto best = std::ranges::begin(merging);
  for (auto soul = merging.begin(); soul != merging.end(); ++soul) {
    if (outdoes(*soul, *best)) best = soul;
  }
  sfs::Object winner = *best;
  for (const sfs::Object& soul : merging) {
    if (posOf(soul) == posOf(winner)) continue;
    bag.take(posOf(soul));
    sfs::Object names = winner;
    names.put("otherExp", soul.getOr("exp", 0));
    for (const auto& [key, value] : exchange.expand("@mergedSoul", names).getOr<sfs::Object>()) winner.put(key, value);
  }
  bag.put(winner, posOf(winner));
  exchange.answer.put("bag", exchange.keptList("soulBag"));
}

constexpr int fragmentsShort = 27;

/// The soul of the offer that the request names, for its fragments, into the first open cell that is free.
void exchangeFragments(Exchange& exchange) {
  if (!exchange.answer.contains("frag")) return;
  const int type = exchange.integer("type"), attribute = exchange.integer("attr");
  const auto offers = exchange.expand("@soulOffers").getOr<sfs::Array>();
  const auto offer = std::ranges::find_if(offers, [&](const sfs::Value& each) {
    const auto entry = each.getOr<sfs::Object>();
    return entry.getOr("type", 0) == type && entry.getOr("att", 0) == attribute;
  });
  if (offer == offers.end()) return;  // an offer that is not there gets the sample answer
  const sfs::Object explore = exploring(exchange);
  const int price = explore.getOr(type == 6 ? "exsoul" : "exspirit", 0);
  const int fragments = exchange.role.kept.getOr("soulFragments", 0);
  if (fragments < price) return exchange.refuse(fragmentsShort);
  KeptItems bag = soulBagOf(exchange);
  const std::optional<int> cell = freeCell(exchange, bag);
  if (!cell) return exchange.refuse(rowIsFull);
  bag.put(exchange.expand("@exchangedSoul", offer->getOr<sfs::Object>()).getOr<sfs::Object>(), *cell);
  exchange.role.kept.put("soulFragments", fragments - price);
  exchange.answer.put("bag", exchange.keptList("soulBag"));
  exchange.answer.put("frag", fragments - price);
}

}  // namespace

void addSoulHooks(Hooks& hooks) {
  hooks["exp.doonce"] = exploreOnce;
  hooks["exp.doall"] = exploreOnce;
  hooks["exp.repeat"] = exploreRepeatedly;
  hooks["exp.pick"] = pickFromRow;
  hooks["exp.pickall"] = pickAllFromRow;
  hooks["exp.sell"] = sellFromRow;
  hooks["exp.sellall"] = sellRow;
  hooks["exp.repeatcraft"] = craftRow;
  hooks["exp.lock"] = toggleLock;
  hooks["exp.equip"] = [](Exchange& exchange) {
    moveSoul(exchange, soulBagOf(exchange), exchange.integer("bagpos"), wornSoulsOf(exchange),
             exchange.integer("bodypos"));
  };
  hooks["exp.unequip"] = [](Exchange& exchange) {
    moveSoul(exchange, wornSoulsOf(exchange), exchange.integer("bodypos"), soulBagOf(exchange),
             exchange.integer("bagpos"));
  };
  hooks["exp.craft"] = merge;
  hooks["exp.craftall"] = mergeAll;
  hooks["exp.exchange"] = exchangeFragments;
}

}  // namespace sandbox
