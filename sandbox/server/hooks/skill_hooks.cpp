#include <algorithm>
#include <array>
#include <utility>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

/// The name under which a set's slots are kept, and their key in an answer's "info".
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> sets{
    {{"skillSet0", "equip"}, {"skillSet1", "equip2"}, {"skillSet2", "equip3"}}};

sfs::Array& slotsOfRequest(Exchange& exchange) {
  return exchange.keptList(sets[std::clamp<int>(exchange.integer("idx"), 0, sets.size() - 1)].first);
}

void unequip(Exchange& exchange) {
  sfs::Array& slots = slotsOfRequest(exchange);
  std::replace(slots.begin(), slots.end(), sfs::Value(exchange.integer("id")), sfs::Value(0));
}

void equip(Exchange& exchange) {
  unequip(exchange);
  sfs::Array& slots = slotsOfRequest(exchange);
  const int slot = exchange.integer("pos");
  if (slot >= 0 && std::cmp_less(slot, slots.size())) slots[slot] = exchange.integer("id");
}

void reset(Exchange& exchange) {
  for (const auto& set : sets) std::ranges::fill(exchange.keptList(set.first), sfs::Value(0));
}

/// Makes the change, and tells the sets as they are after it.
Hook changing(void (*change)(Exchange&)) {
  return [change](Exchange& exchange) {
    change(exchange);
    sfs::Object info = exchange.answer.getOr<sfs::Object>("info");
    for (const auto& [name, key] : sets) info.put(key, exchange.keptList(name));
    exchange.answer.put("info", info);
  };
}

}  // namespace

void addSkillHooks(Hooks& hooks) {
  hooks["skill.equip"] = changing(equip);
  hooks["skill.unequip"] = changing(unequip);
  hooks["skill.reset"] = changing(reset);
}

}  // namespace sandbox
