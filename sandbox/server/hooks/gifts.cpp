// Things that an answer gives: they go into the bag, a stack onto its like and anything else into the first free
// places. What a thing of an id is comes from "@givenItem" (items.json).

#include <algorithm>
#include <optional>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int bagIsFull = 8;
/// Amulets, glyphs and the currencies are not things of the bag.
constexpr int firstOutsideTheBag = 50000;
constexpr int firstAmulet = 50000, lastAmulet = 50999, firstGlyph = 90100, lastGlyph = 90199;

/// Where a gift goes and what it is made as: amulets and glyphs have kept lists of their own.
struct Shelf {
  const char* list;
  const char* pagesVariable;
  const char* made;
};

std::optional<Shelf> shelfOf(int id) {
  if (id > 0 && id < firstOutsideTheBag) return Shelf{"bag", "bagpage", "@givenItem"};
  if (id >= firstAmulet && id <= lastAmulet) return Shelf{"amulets", "amuletpage", "@givenAmulet"};
  if (id >= firstGlyph && id <= lastGlyph) return Shelf{"glyphs", "glyphspage", "@givenGlyph"};
  return std::nullopt;
}

/// Adds to a stack of the same id, if the thing stacks and the bag has one.
bool stackOnto(KeptItems& bag, const sfs::Object& thing) {
  if (!thing.getOr("num", false)) return false;
  for (const sfs::Value& each : bag.page(0)) {
    auto stack = each.getOr<sfs::Object>();
    if (stack.getOr("id", 0) != thing.getOr("id", 0)) continue;
    const int pos = stack.getOr("pos", 0);
    stack.put("curnum", stack.getOr("curnum", 1) + thing.getOr("curnum", 1));
    bag.put(std::move(stack), pos);
    return true;
  }
  return false;
}

}  // namespace

bool giveAll(Exchange& exchange, const sfs::Array& gifts) {
  const sfs::Object kept = exchange.role.kept;
  for (const sfs::Value& gift : gifts) {
    auto names = gift.getOr<sfs::Object>();
    const std::optional<Shelf> shelf = shelfOf(names.getOr("id", 0));
    if (!shelf) continue;
    KeptItems bag{exchange, shelf->list, shelf->pagesVariable};
    if (!names.contains("icon")) names.put("icon", names["id"]);
    if (!names.contains("lv")) names.put("lv", 0);
    const int count = std::max(names.getOr("qty", 1), 1);
    const auto thing = exchange.expand(shelf->made, names).getOr<sfs::Object>();
    const bool stacks = thing.getOr("num", false);
    for (int given = 0; given < (stacks ? 1 : count); ++given) {
      if (stackOnto(bag, thing)) continue;
      const auto free = bag.firstFree();
      if (!free) {
        // Nothing is given of gifts that do not all fit.
        exchange.role.kept = kept;
        return false;
      }
      bag.put(thing, *free);
    }
  }
  return true;
}

void giveItems(Exchange& exchange) {
  const sfs::Value* giving = exchange.answer.find("!give");
  if (!giving) return;
  const sfs::Array gifts = giving->getOr<sfs::Array>();
  exchange.answer.erase("!give");
  if (exchange.answer.getOr("ret", 0) != 0) return;
  if (!giveAll(exchange, gifts)) exchange.refuse(bagIsFull);
}

}  // namespace sandbox
