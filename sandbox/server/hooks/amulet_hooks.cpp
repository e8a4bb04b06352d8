// Amulets, worn and carried, and glyphs. A request about an empty position changes nothing, and gets the sample answer.

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <string>
#include <utility>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

// Worn amulets share the "amulets" list with the carried ones, at positions -1 to -3.
constexpr int setCount = 3;
constexpr int placeIsTaken = 5, bagIsFull = 8;

KeptItems amuletsOf(Exchange& exchange) { return {exchange, "amulets", "amuletpage"}; }
KeptItems glyphsOf(Exchange& exchange) { return {exchange, "glyphs", "glyphspage"}; }

// Turns "idx" into a worn position: 0 gives -1 and 2 gives -3. The clamp keeps other numbers
// within the slots, so 7 gives -3 as well; a missing "idx" reads as 0.
int slotOf(const Exchange& exchange) { return -1 - std::clamp(exchange.integer("idx"), 0, setCount - 1); }

// Makes one hook body serve amulets and glyphs. Sorting comes before the page is read, so the
// answer shows the new order.
Hook listsPage(KeptItems (*bagOf)(Exchange&), bool sorts) {
  return [bagOf, sorts](Exchange& exchange) {
    if (sorts) bagOf(exchange).sort();
    exchange.answer.put("list", bagOf(exchange).page(exchange.integer("page")));
  };
}

/// Answers what the hole held before.
sfs::Object replaceHole(sfs::Object& amulet, int number, sfs::Object content) {
  // Stays empty if the amulet had no hole of that number.
  sfs::Object before;
  content.put("pos", number);
  // The new content goes first and the other holes follow in their old order: replacing hole 2 of
  // 1, 2, 3 leaves 2, 1, 3.
  sfs::Array holes{std::move(content)};
  for (const sfs::Value& each : amulet.getOr<sfs::Array>("holes")) {
    const auto hole = each.getOr<sfs::Object>();
    if (hole.getOr("pos", 0) == number) {
      before = hole;
    } else {
      holes.push_back(each);
    }
  }
  amulet.put("holes", std::move(holes));
  return before;
}

void equip(Exchange& exchange) {
  KeptItems amulets = amuletsOf(exchange);
  if (amulets.find(exchange.integer("pos"))) amulets.exchange(exchange.integer("pos"), amulets, slotOf(exchange));
}

void unequip(Exchange& exchange) {
  KeptItems amulets = amuletsOf(exchange);
  // A missing "pos" would read as 0, a real position, so its presence is checked apart.
  if (!exchange.request.contains("pos") || !amulets.find(slotOf(exchange))) return;
  const int wanted = exchange.integer("pos");
  // A negative "pos" leaves the choice to the bag; only then can there be no position, when
  // nothing is free. A position the client names must be empty.
  const auto pos = wanted < 0 ? amulets.firstFree() : wanted;
  if (!pos) return exchange.refuse(bagIsFull);
  if (amulets.find(*pos)) return exchange.refuse(placeIsTaken);
  amulets.exchange(*pos, amulets, slotOf(exchange));
  // Tells the client which position was chosen: for -1 with 4 as the first free one, it is 4.
  exchange.answer.put("pos", *pos);
}

/// It never fails.
void refine(Exchange& exchange) {
  sfs::Object* amulet = amuletsOf(exchange).find(exchange.integer("pos"));
  if (!amulet) return;
  exchange.becomes(*amulet, "@refinedAmulet");
  // Read after `becomes` has changed the kept amulet, so this is the new level.
  exchange.answer.put("lv", (*amulet)["lv"]);
}

void openHole(Exchange& exchange) {
  sfs::Object* amulet = amuletsOf(exchange).find(exchange.integer("pos"));
  // An id of 0 marks a hole that is open but holds no glyph; unembed relies on this.
  if (amulet) replaceHole(*amulet, exchange.integer("pos2"), {{"id", 0}});
}

void embed(Exchange& exchange) {
  sfs::Object* amulet = amuletsOf(exchange).find(slotOf(exchange));
  // The glyph leaves the bag only if an amulet is worn in that slot, or it would be lost.
  auto glyph = amulet ? glyphsOf(exchange).take(exchange.integer("pos1")) : std::nullopt;
  if (!glyph) return;
  // replaceHole numbers only its own copy, so the glyph is numbered here for the answer.
  glyph->put("pos", exchange.integer("pos2"));
  replaceHole(*amulet, exchange.integer("pos2"), *glyph);
  exchange.answer.put("hole", *glyph);
}

void unembed(Exchange& exchange) {
  sfs::Object* amulet = amuletsOf(exchange).find(slotOf(exchange));
  const auto pos = glyphsOf(exchange).firstFree();
  if (!amulet) return;
  // Refused before the hole is emptied, since the glyph would have nowhere to go.
  if (!pos) return exchange.refuse(bagIsFull);
  const sfs::Object glyph = replaceHole(*amulet, exchange.integer("pos2"), {{"id", 0}});
  // An empty hole brings id 0 and a missing one no id, so neither puts anything into the bag.
  if (glyph.getOr("id", 0) > 0) exchange.answer.put("bag", glyphsOf(exchange).put(glyph, *pos));
}

void listFood(Exchange& exchange) {
  sfs::Array food = glyphsOf(exchange).page(0);
  // Leaves the glyphs that share "attr" with the one being fed, without that glyph itself: for
  // "pos" 3 and "attr" 2, those of attr 2 at positions other than 3.
  std::erase_if(food, [&](const sfs::Value& each) {
    const auto glyph = each.getOr<sfs::Object>();
    return glyph.getOr("pos", 0) == exchange.integer("pos") || glyph.getOr("attr", 0) != exchange.integer("attr");
  });
  if (exchange.request.contains("attr")) exchange.answer.put("list", std::move(food));
}

/// The glyphs of "poses" are eaten, and the glyph becomes what the answers make of a fed one.
void feed(Exchange& exchange) {
  KeptItems glyphs = glyphsOf(exchange);
  // Taken out before the food is, so naming its own position in "poses" does not eat it. It goes
  // back to the same position once changed.
  auto raised = glyphs.take(exchange.integer("pos1"));
  if (!raised) return;
  // A local, because the split pieces point into it. "4,7" eats the glyphs at 4 and 7.
  const std::string poses = exchange.text("poses");
  for (const auto pos : poses | std::views::split(','))
    glyphs.take(std::atoi(std::string(pos.begin(), pos.end()).c_str()));
  exchange.becomes(*raised, "@fedGlyph");
  exchange.answer.put("bag", glyphs.put(*raised, exchange.integer("pos1")));
}

}  // namespace

void addAmuletHooks(Hooks& hooks) {
  hooks["amu.getbag"] = listsPage(amuletsOf, false);
  hooks["amu.sort"] = listsPage(amuletsOf, true);
  hooks["amu.getequ"] = [](Exchange& exchange) {
    exchange.answer.put("list", amuletsOf(exchange).between(-setCount, -1));
  };
  hooks["amu.equip"] = equip;
  hooks["amu.unequip"] = unequip;
  hooks["amu.upgrade"] = refine;
  // What is taken out is dropped here, so the amulet is gone for good.
  hooks["amu.disen"] = [](Exchange& exchange) { amuletsOf(exchange).take(exchange.integer("pos")); };
  hooks["amu.slot"] = openHole;
  hooks["amu.embed"] = embed;
  hooks["amu.unembed"] = unembed;

  hooks["amu.getbag1"] = listsPage(glyphsOf, false);
  hooks["amu.sort1"] = listsPage(glyphsOf, true);
  hooks["amu.sameglyphs"] = listFood;
  hooks["amu.upgradeglyphs"] = feed;
  hooks["amu.delglyphs"] = [](Exchange& exchange) { glyphsOf(exchange).take(exchange.integer("pos")); };
}

}  // namespace sandbox
