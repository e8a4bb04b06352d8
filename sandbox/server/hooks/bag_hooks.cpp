// The bag and what is worn. A request about an empty position changes nothing, and gets the sample answer.

#include <algorithm>
#include <utility>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

// The bench takes in both the converter and the ten disenchanting slots, so listing firstBench to
// lastBench shows those items too.
constexpr int firstBench = 1021, converter = 1024, lastBench = 1039;
constexpr int firstDisenchant = 1030, lastDisenchant = 1039;
// Item ids from 20000 up to 29999 are coats and ids from 30000 are pets; anything lower is placed
// by its own "type".
constexpr int firstCoat = 20000, firstPet = 30000;
constexpr int bagIsFull = 8, placeIsTaken = 26;

void describeRange(sfs::Object& answer, const KeptItems& bag, int first, int last) {
  answer.put("start", first);
  answer.put("end", last);
  answer.put("list", bag.between(first, last));
}

void describePage(sfs::Object& answer, const KeptItems& bag, int page) {
  describeRange(answer, bag, bag.firstOf(page), bag.lastOf(page));
}

/// The answer's quote is that of empty disenchanting slots; items there are quoted by how many they are.
void quoteDisenchanting(Exchange& exchange) {
  // Gaps between the slots do not matter, since only the items found there are counted.
  const auto filled = static_cast<int>(bagOf(exchange).between(firstDisenchant, lastDisenchant).size());
  if (filled == 0 || !exchange.answer.contains("disen")) return;
  // The quote is looked up by a number that starts at zero, so three items on the slots ask for 2.
  exchange.answer.put("disen", exchange.expand("@disenQuote", {{"filled", filled - 1}}).getOr<sfs::Object>());
}

void enter(Exchange& exchange) {
  auto page = exchange.answer.getOr<sfs::Object>("bag");
  auto bench = exchange.answer.getOr<sfs::Object>("bagext");
  describePage(page, bagOf(exchange), 1);
  describeRange(bench, bagOf(exchange), firstBench, lastBench);
  exchange.answer.put("bag", std::move(page));
  exchange.answer.put("bagext", std::move(bench));
  quoteDisenchanting(exchange);
}

// Worn places are negative, ten to a set: type 3 in set 1 gives -14, a coat in set 0 gives -10 and
// a pet in set 2 gives -29. A set outside 0 to 2 is clamped to the nearest one. The part has to
// stay within 0 to 9, or the number would run into the next set.
int slotFor(const sfs::Object& item, int set) {
  constexpr int petPart = 8, coatPart = 9;
  const int id = item.getOr("id", 0);
  const int part = id >= firstPet ? petPart : id >= firstCoat ? coatPart : item.getOr("type", 0);
  return -10 * std::clamp(set, 0, 2) - part - 1;
}

/// The hero looks like the coat of the set in use.
void showCoatOf(Exchange& exchange, int set) {
  // An item with nothing but a coat's id is enough to work out the coat's slot in that set.
  const sfs::Object* coat = wornOf(exchange).find(slotFor({{"id", firstCoat}}, set));
  // The icon counts from the first coat, so coat 20007 gives 7. A set without a coat leaves the
  // icon as it was.
  if (coat) exchange.set("icon", coat->getOr("id", firstCoat) - firstCoat);
}

void equip(Exchange& exchange) {
  KeptItems worn = wornOf(exchange), bag = bagOf(exchange);
  const int pos = exchange.integer("pos"), set = exchange.integer("idx");
  const sfs::Object* item = bag.find(pos);
  if (!item) return;
  // The slot is worked out before the exchange, because item points at what the bag holds at pos,
  // and that changes with the move.
  const int slot = slotFor(*item, set);
  // Only the coat's part, 9, gives a multiple of ten: -10, -20 or -30.
  const bool isCoat = slot % 10 == 0;
  bag.exchange(pos, worn, slot);
  exchange.answer.put("bpos", slot);
  // This follows the exchange because showCoatOf reads the worn list, which must hold the new coat
  // by then. Dressing a set that is not in use leaves the icon alone.
  if (isCoat && set == exchange.role.variables.getOr("equidx", 0)) showCoatOf(exchange, set);
}

void unequip(Exchange& exchange) {
  KeptItems worn = wornOf(exchange), bag = bagOf(exchange);
  const int slot = exchange.integer("bpos"), wanted = exchange.integer("pos");
  if (!worn.find(slot)) return;
  // A negative "pos" asks for any free place, and the result is empty only when that search finds
  // none.
  const auto pos = wanted < 0 ? bag.firstFree() : wanted;
  if (!pos) return exchange.refuse(bagIsFull);
  // Only a place that the request named can be taken here, since firstFree gives an empty one.
  if (bag.find(*pos)) return exchange.refuse(placeIsTaken);
  worn.exchange(slot, bag, *pos);
  // The client learns here which place was chosen when it named none.
  exchange.answer.put("pos", *pos);
  exchange.answer.erase("despos");
}

void move(Exchange& exchange) {
  KeptItems bag = bagOf(exchange);
  const int from = exchange.integer("pos1"), to = exchange.integer("pos2");
  if (!bag.find(from)) return;
  // Type 1 tells that the target held an item and 0 that it was empty, which has to be read before
  // the exchange fills it.
  exchange.answer.put("type", bag.find(to) ? 1 : 0);
  bag.exchange(from, bag, to);
  // Either end of the move may be a disenchanting slot, so the quote is worked out again from what
  // lies there now.
  quoteDisenchanting(exchange);
}

/// The items on the slots go, for the gold that the answers ask of them, and the diamonds of their quote when the
/// yield is doubled; they yield the stars of their quote.
void disenchant(Exchange& exchange) {
  KeptItems bag = bagOf(exchange);
  const auto filled = static_cast<int>(bag.between(firstDisenchant, lastDisenchant).size());
  if (filled == 0) return;
  auto adds = exchange.answer.getOr<sfs::Object>("!add");
  // Stars and quote are looked up from zero, but the gold below by the count itself: three items
  // ask for 2 here and for 3 there.
  const sfs::Object afterTheFirst{{"filled", filled - 1}};
  const auto stars = exchange.expand("@disenStars", afterTheFirst).getOr<sfs::Object>();
  for (const auto grade : {"star1", "star2", "star3", "star4"}) {
    // The sample's own stars leave "!add", so that they are not credited on top of those added
    // below.
    adds.erase(grade);
    exchange.answer.put(grade, stars.getOr(grade, 0));
  }
  // adds is a copy, so the erasures reach the answer only here.
  exchange.answer.put("!add", std::move(adds));
  for (const auto grade : {"star1", "star2", "star3", "star4"}) {
    if (stars.getOr(grade, 0) > 0) exchange.add(grade, stars.getOr(grade, 0));
  }
  exchange.add("gold", -exchange.expand("@disenGold", {{"filled", filled}}).getOr(0));
  if (exchange.request.getOr("double", false)) {
    const auto quote = exchange.expand("@disenQuote", afterTheFirst).getOr<sfs::Object>();
    exchange.add("diamond", -quote.getOr("price", 0));
  }
  // Every slot is emptied, gaps included. When the gold or diamonds fall short, keepBooks refuses
  // the answer and puts the items back.
  for (int pos = firstDisenchant; pos <= lastDisenchant; ++pos) bag.take(pos);
}

void merge(Exchange& exchange) {
  KeptItems bag = bagOf(exchange);
  const int from = exchange.integer("pos1"), to = exchange.integer("pos2");
  // Merging a stack with itself has to stop here: the take would remove it, and the find after it
  // would have nothing to return.
  if (from == to || !bag.find(from) || !bag.find(to)) return;
  // An item without "curnum" counts as one, so a single piece laid on a stack of 4 makes 5.
  const int added = bag.take(from)->getOr("curnum", 1);
  // The target is looked up only after the take, as removing an item may move the others in the
  // list.
  sfs::Object& stack = *bag.find(to);
  stack.put("curnum", stack.getOr("curnum", 1) + added);
  exchange.answer.put("prop2", stack);
}

void sell(Exchange& exchange) {
  if (const auto sold = bagOf(exchange).take(exchange.integer("pos"))) exchange.add("gold", sold->getOr("gold", 0));
}

/// Every box holds the sample answer's "list", which takes its place.
void use(Exchange& exchange) {
  KeptItems bag = bagOf(exchange);
  const int pos = exchange.integer("pos");
  // The box leaves first, which frees its place for the contents.
  if (!bag.take(pos)) return;
  for (const sfs::Value& content : exchange.answer.getOr<sfs::Array>("list"))
    bag.put(content.getOr<sfs::Object>(), pos);
  // This replaces the answer's "list", which held the contents until now, so it must come after
  // the loop.
  describePage(exchange.answer, bag, exchange.integer("page"));
}

/// The item becomes the next of a round that the answers give, or the target when they say that this conversion
/// reaches it.
void convert(Exchange& exchange) {
  sfs::Object* item = bagOf(exchange).find(converter);
  if (!item) return;
  // The kind is settled by the old id, before the item is changed.
  const bool isPet = item->getOr("id", 0) >= firstPet;
  const int target = exchange.integer("id");
  // Without a target "@conversionHits" is not read at all, and the item simply takes the next of
  // its round.
  const bool hits = target > 0 && exchange.expand("@conversionHits").getOr(false);
  const int id = hits ? target : exchange.expand(isPet ? "@convertedPet" : "@convertedCoat").getOr(0);
  item->put("id", id);

  // The sample may carry a coat even when a pet was converted, so it goes before the right key is
  // written.
  exchange.answer.erase("coat");
  exchange.answer.put(isPet ? "pet" : "coat", *item);
  // Success compares ids, so a round that happens to land on the target counts as well. Without a
  // target the answer has no "success".
  target > 0 ? exchange.answer.put("success", id == target ? 1 : 0) : exchange.answer.erase("success");
}

/// A piece bought at the equipment shop goes into the bag's first free place; a full bag refuses it.
void buy(Exchange& exchange) {
  // An answer that is already a refusal puts nothing into the bag.
  if (exchange.answer.getOr("ret", 0) != 0) return;
  KeptItems bag = bagOf(exchange);
  const std::optional<int> free = bag.firstFree();
  if (!free) return exchange.refuse(bagIsFull);
  // The request's "pos" picks the piece in the shop, and the place in the bag is the free one
  // found above.
  bag.put(exchange.expand("@shopPiece", {{"i", exchange.integer("pos")}}).getOr<sfs::Object>(), *free);
}

}  // namespace

void addBagHooks(Hooks& hooks) {
  hooks["equ.enter"] = enter;
  hooks["equ.bag"] = [](Exchange& exchange) {
    describePage(exchange.answer, bagOf(exchange), exchange.integer("page"));
  };
  hooks["equ.bagext"] = [](Exchange& exchange) {
    describeRange(exchange.answer, bagOf(exchange), firstBench, lastBench);
  };
  hooks["equ.sort1"] = [](Exchange& exchange) {
    bagOf(exchange).sort();
    describePage(exchange.answer, bagOf(exchange), 0);
  };
  // The set comes from the request, so the icon follows the set being changed to.
  hooks["equ.change"] = [](Exchange& exchange) { showCoatOf(exchange, exchange.integer("idx")); };
  hooks["equ.equip"] = equip;
  hooks["equ.unequip1"] = unequip;
  hooks["equ.exc"] = move;
  hooks["equ.disen"] = disenchant;
  hooks["equ.sell"] = sell;
  hooks["equ.convert"] = convert;
  hooks["item.sell"] = sell;
  hooks["item.merge"] = merge;
  hooks["item.use"] = use;
  hooks["equ.buy"] = buy;
  hooks["item.getnum"] = [](Exchange& exchange) {
    // This counts over all that the role keeps, where payItems looks at the bag alone, so the
    // number told here is not necessarily what can be spent.
    const std::map<int, int> held = heldItems(exchange.role.kept);
    const auto found = held.find(exchange.integer("id"));
    exchange.answer.put("num", found == held.end() ? 0 : found->second);
  };
}

}  // namespace sandbox
