// The forge, where every piece of work succeeds. A request about an empty position changes nothing, and gets the sample
// answer. What a piece of work costs and makes is read from answers/forge.json.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int firstCoat = 20000, firstPet = 30000;
constexpr int blueGem = 10014, redGem = 10016;
constexpr int bagIsFull = 8;

using Work = void (*)(Exchange& exchange, sfs::Object& item);

/// What the answers say that a piece of work takes or makes, read with the item's own members as names.
sfs::Object outcome(const Exchange& exchange, std::string_view pattern, const sfs::Object& item) {
  return exchange.expand(std::string(pattern), item).getOr<sfs::Object>();
}

/// The piece's place among the forge's tiers, by its level; none without tiers.
std::optional<std::size_t> tierOf(const Exchange& exchange, const sfs::Object& piece) {
  const auto tiers = exchange.expand("@forgeTiers").getOr<sfs::Array>();
  const int level = piece.getOr("lv", 1);
  std::size_t tier = 0;
  while (tier + 1 < tiers.size() && level > tiers[tier].getOr<sfs::Object>().getOr("upTo", level)) ++tier;
  if (tier >= tiers.size()) return std::nullopt;
  return tier;
}

/// A stone of the piece's tier for the `work`, or else the gold that `priceList` of the forge's parameters names.
void payStone(Exchange& exchange, const sfs::Object& piece, std::string_view work, std::string_view priceList) {
  const auto tiers = exchange.expand("@forgeTiers").getOr<sfs::Array>();
  const std::optional<std::size_t> found = tierOf(exchange, piece);
  if (!found) return;
  const std::size_t tier = *found;
  const int stone = tiers[tier].getOr<sfs::Object>().getOr(work, 0);
  if (spendItems(exchange, stone, 1) == 1) return exchange.answer.put("tuneid", stone);
  exchange.answer.erase("tuneid");
  const auto prices = exchange.expand("@equParams").getOr<sfs::Object>().getOr<sfs::Array>(priceList);
  if (tier < prices.size()) exchange.add("gold", -prices[tier].getOr(0));
}

std::string gemKey(int slot) { return fmt::format("gem{}", slot); }

sfs::Object setGem(const Exchange& exchange, int id, int level) {
  return exchange.expand("@slotGem", {{"id", id}, {"lv", level}}).getOr<sfs::Object>();
}

sfs::Object looseGem(Exchange& exchange, int id, int level) {
  auto gem = exchange.expand("@gem").getOr<sfs::Object>();
  gem.put("id", id);
  gem.put("uplv", level);
  return gem;
}

/// Lays a gem in the first free place, and names it in the answer under `key`. False, after a refusal, without room.
bool giveGem(Exchange& exchange, std::string_view key, int id, int level) {
  KeptItems bag = bagOf(exchange);
  const auto pos = bag.firstFree();
  pos ? exchange.answer.put(key, bag.put(looseGem(exchange, id, level), *pos)) : exchange.refuse(bagIsFull);
  return pos.has_value();
}

void reinforce(Exchange& exchange, sfs::Object& piece) {
  payStone(exchange, piece, "reinforce", "reinpr1");
  exchange.becomes(piece, "@reinforced");
}

void reset(Exchange& exchange, sfs::Object& piece) {
  payStone(exchange, piece, "reset", "resetpr1");
  sfs::Array rolled;
  for (const sfs::Value& each : piece.getOr<sfs::Array>("aatt")) {
    auto attribute = each.getOr<sfs::Object>();
    const sfs::Object place{{"slot", static_cast<int>(rolled.size())}};
    if (attribute.getOr("att", 0) != piece.getOr("eng", 0)) attribute.put("val", exchange.expand("@resetRoll", place));
    rolled.emplace_back(std::move(attribute));
  }
  piece.put("aatt", std::move(rolled));
}

void engrave(Exchange& exchange, sfs::Object& piece) {
  const int crystal = outcome(exchange, "@engraving", piece).getOr("stone", 0);
  exchange.answer.put("count", spendItems(exchange, crystal, exchange.integer("num")));
  piece.put("eng", exchange.integer("attrid"));
}

/// A slot opens with an opener from the bag, one of its stack, or one bought on the spot for the diamonds of the
/// piece's tier that the forge's prices list. A place of the bag that holds nothing opens nothing.
void openSlot(Exchange& exchange, sfs::Object& piece) {
  constexpr int buyTheOpener = -1;
  if (exchange.integer("pos2") == buyTheOpener) {
    const auto prices = exchange.expand("@forgePrices").getOr<sfs::Object>();
    if (const std::optional<std::size_t> tier = tierOf(exchange, piece)) {
      exchange.add("diamond", -prices.getOr(fmt::format("slot{}", *tier + 1), 0));
    }
  } else {
    const sfs::Object* opener = bagOf(exchange).find(exchange.integer("pos2"));
    if (!payItems(exchange, opener ? opener->getOr("id", 0) : 0, 1)) return;
  }
  exchange.answer.put("pos2", exchange.integer("pos2"));
  for (int slot = 1; slot <= 3; ++slot) {
    if (piece.getOr<sfs::Object>(gemKey(slot)).getOr("id", 0) == 0)
      return piece.put(gemKey(slot), sfs::Object{{"id", 1}});
  }
}

void embed(Exchange& exchange, sfs::Object& piece) {
  if (const auto gem = bagOf(exchange).take(exchange.integer("gempos"))) {
    piece.put(gemKey(exchange.integer("slot")), setGem(exchange, gem->getOr("id", blueGem), gem->getOr("uplv", 0)));
  }
}

void removeGem(Exchange& exchange, sfs::Object& piece) {
  const std::string slot = gemKey(exchange.integer("slot"));
  const auto gem = piece.getOr<sfs::Object>(slot);
  if (!giveGem(exchange, "gem", gem.getOr("id", blueGem), gem.getOr("lv", 0))) return;
  piece.put(slot, sfs::Object{{"id", 1}});
  exchange.add("gold", -exchange.expand("@gemRemoval", {{"lv", gem.getOr("lv", 0)}}).getOr(0));
}

void raiseGem(Exchange& exchange, sfs::Object& piece) {
  const std::string slot = gemKey(exchange.integer("slot"));
  const auto gem = piece.getOr<sfs::Object>(slot);
  const int level = exchange.expand("@raisedGemLevel", {{"lv", gem.getOr("lv", 0)}}).getOr(0);
  piece.put(slot, setGem(exchange, gem.getOr("id", blueGem), level));
}

void synthesise(Exchange& exchange, sfs::Object& item) {
  for (const auto material : {"pos1", "pos2"}) bagOf(exchange).take(exchange.integer(material));
  exchange.becomes(item, "@synthesised");
  const int id = item.getOr("id", 0);
  exchange.answer.erase("coat");
  exchange.answer.put(id >= firstPet ? "pet" : id >= firstCoat ? "coat" : "prop", item);
}

void fuse(Exchange& exchange, sfs::Object& gem) {
  const auto partner = bagOf(exchange).take(exchange.integer("pos1"));
  if (!partner) return;
  const sfs::Object names{{"id", gem.getOr("id", 0)},
                          {"other", partner->getOr("id", 0)},
                          {"lv", gem.getOr("uplv", 0)},
                          {"uplv", gem.getOr("uplv", 0)}};
  const auto fused = exchange.expand("@fusedGem", names).getOr<sfs::Object>();
  for (const auto key : {"id", "uplv"}) gem.put(key, fused[key]);
}

void evolve(Exchange& exchange, sfs::Object& coat) { exchange.becomes(coat, "@evolvedCoat"); }

void upgradeEvolved(Exchange& exchange, sfs::Object& item) {
  bagOf(exchange).take(exchange.integer("pos1"));
  const sfs::Object upgrade = outcome(exchange, "@evolutionUpgrade", item);
  spendItems(exchange, upgrade.getOr("stone", 0), upgrade.getOr("stones", 0));
  item.put("evolv", upgrade["evolv"]);
}

/// A roll of the coat's attributes costs its kind's spirit, gold and diamonds, and diamonds more for each lock.
void payRoll(Exchange& exchange) {
  const auto prices = exchange.expand("@coatEvoPrices").getOr<sfs::Object>();
  const auto kind = prices.getOr<sfs::Array>(fmt::format("cur{}", exchange.integer("type")));
  if (kind.size() < 3) return;
  int locks = 0;
  for (const auto attribute : {"strength", "agility", "stamina"}) locks += exchange.request.getOr(attribute, false);
  exchange.add("spirit", -kind[0].getOr(0));
  exchange.add("gold", -kind[1].getOr(0));
  exchange.add("diamond", -kind[2].getOr(0) - locks * prices.getOr("attrlock", 0));
}

/// A skill of an evolved coat is locked for "lockdia" of the evolution's prices for itself and for each lock that the
/// coat has already, and unlocked for nothing. The coat keeps its locks.
void lockSkill(Exchange& exchange, sfs::Object& coat, std::uint8_t locked) {
  // Far more than a coat has, and few enough that a request cannot make the server's memory run out.
  constexpr int mostCells = 64;
  const int cell = exchange.integer("skpos");
  if (cell < 0 || cell >= mostCells) return;
  auto locks = coat.getOr<sfs::Bytes>("evosklk");
  if (std::cmp_less_equal(locks.size(), cell)) locks.resize(static_cast<std::size_t>(cell) + 1);
  if (locked) {
    const auto held = std::ranges::count(locks, std::uint8_t{1});
    const int price = exchange.expand("@coatEvoPrices").getOr<sfs::Object>().getOr("lockdia", 0);
    exchange.add("diamond", -static_cast<int>(held + 1) * price);
  }
  locks[static_cast<std::size_t>(cell)] = locked;
  coat.put("evosklk", locks);
  exchange.answer.put("evosklk", locks);
}

/// Works on the item at the request's `positionKey`, keeps it, and answers it under `answerKey`, if there is one.
Hook workOn(std::string_view positionKey, Work work, std::string_view answerKey = {}) {
  return [=](Exchange& exchange) {
    const int pos = exchange.integer(positionKey);
    const sfs::Object* found = itemAt(exchange, pos);
    if (!found) return;
    sfs::Object item = *found;  // the work may change the list
    work(exchange, item);
    if (sfs::Object* kept = itemAt(exchange, pos)) *kept = item;
    if (exchange.answer.find(answerKey)) exchange.answer.put(answerKey, std::move(item));
  };
}

}  // namespace

void addForgeHooks(Hooks& hooks) {
  hooks["equ.reinforce1"] = workOn("pos", reinforce, "equ");
  hooks["equ.reset1"] = workOn("pos", reset, "equ");
  hooks["equ.engrave1"] = workOn("pos", engrave, "equ");
  hooks["equ.clear1"] = workOn(
      "pos", [](Exchange&, sfs::Object& piece) { piece.erase("eng"); }, "equ");
  hooks["equ.slot1"] = workOn("pos", openSlot, "equ");
  hooks["equ.embed1"] = workOn("equpos", embed, "equ");
  hooks["equ.remove1"] = workOn("pos", removeGem, "equ");
  hooks["equ.craftgem"] = workOn("pos", raiseGem, "equ");
  hooks["equ.craft1"] = hooks["equ.craftnew"] = workOn("pos0", synthesise);
  hooks["equ.gemfuse"] = workOn("pos0", fuse, "prop");
  hooks["coat.evolve"] = workOn("pos", evolve);
  hooks["coat.activate"] = [](Exchange& exchange) {
    if (itemAt(exchange, exchange.integer("pos"))) payRoll(exchange);
  };
  hooks["coat.evolocksk"] = workOn("pos", [](Exchange& exchange, sfs::Object& coat) { lockSkill(exchange, coat, 1); });
  hooks["coat.evounlocksk"] =
      workOn("pos", [](Exchange& exchange, sfs::Object& coat) { lockSkill(exchange, coat, 0); });
  // A new roll of the skills lets go of every lock, as the coat's card then shows.
  hooks["coat.reset"] = workOn("pos", [](Exchange&, sfs::Object& coat) {
    auto locks = coat.getOr<sfs::Bytes>("evosklk");
    std::ranges::fill(locks, 0);
    coat.put("evosklk", locks);
  });
  hooks["coat.upgrade"] = workOn("pos0", upgradeEvolved);
  hooks["pet1.upgrade"] = workOn("pos0", upgradeEvolved, "pet");
  // A gem bought on the spot costs the diamonds that the forge's prices list for its colour.
  hooks["item.buyprop"] = [](Exchange& exchange) {
    constexpr std::array<std::string_view, 3> priceOfColour{"bgem", "ygem", "rgem"};
    const int id = exchange.integer("itemid");
    if (id < blueGem || id > redGem || !giveGem(exchange, "item", id, 0)) return;
    const auto prices = exchange.expand("@forgePrices").getOr<sfs::Object>();
    exchange.add("diamond", -prices.getOr(priceOfColour[static_cast<std::size_t>(id - blueGem)], 0));
  };
}

}  // namespace sandbox
