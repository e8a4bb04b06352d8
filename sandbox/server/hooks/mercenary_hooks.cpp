/*
 * Registers commands that read or change kept rows of ids. Each hook fetches its row, lets one
 * small function change it, then has the row's own teller write it into the answer, which
 * therefore shows the row after the change. The changes keep the row's length: slots are
 * overwritten or swapped, not added or removed, and an index outside the row changes nothing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

/// A kept row of ids, with 0 for an empty slot, and the way in which an answer tells it.
struct LineUp {
  std::string_view name;
  void (*tell)(const sfs::Array& slots, sfs::Object& answer);
};

// Slots holding 5 and 0 become "id0" with 5 and "id1" with 0, so empty slots are told too.
void tellAsInfo(const sfs::Array& slots, sfs::Object& answer) {
  sfs::Object info;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) info.put(fmt::format("id{}", slot), slots[slot]);
  answer.put("info", info);
}

void tellAsHires(const sfs::Array& slots, sfs::Object& answer) {
  sfs::Array hires;
  for (const sfs::Value& id : slots) hires.push_back(sfs::Object{{"type", 0}, {"id", id}});
  answer.put("hire", hires);
}

void tellAsList(const sfs::Array& slots, sfs::Object& answer) { answer.put("list", slots); }

sfs::Value* slotAt(sfs::Array& slots, int index) {
  return index >= 0 && std::cmp_less(index, slots.size()) ? &slots[index] : nullptr;
}

// What a request does to a line-up.
using Change = void (*)(sfs::Array& slots, const Exchange& exchange);

void look(sfs::Array&, const Exchange&) {}

void fill(sfs::Array& slots, const Exchange& exchange) {
  // The "uid" wins when the request has one; otherwise "id" names who goes in.
  const int id = exchange.request.getOr("uid", exchange.integer("id"));
  if (sfs::Value* slot = slotAt(slots, exchange.integer("pos"))) *slot = id;
}

void emptySlot(sfs::Array& slots, const Exchange& exchange) {
  if (sfs::Value* slot = slotAt(slots, exchange.integer("pos"))) *slot = 0;
}

// Goes by id instead of position: each slot that holds the id turns to 0, and the others stay
// where they are.
void dismiss(sfs::Array& slots, const Exchange& exchange) {
  std::replace(slots.begin(), slots.end(), sfs::Value(exchange.integer("uid")), sfs::Value(0));
}

void swapSlots(sfs::Array& slots, const Exchange& exchange) {
  sfs::Value* first = slotAt(slots, exchange.integer("pos1"));
  sfs::Value* second = slotAt(slots, exchange.integer("pos2"));
  // Both slots must exist: in [5, 0, 7], 0 and 2 give [7, 0, 5], while 0 and 3 leave it alone.
  if (first && second) std::swap(*first, *second);
}

void addLineUp(Hooks& hooks, LineUp lineUp, std::initializer_list<std::pair<std::string, Change>> commands) {
  for (const auto& command : commands) {
    // Captured by value because the hook outlives this call; the name it views is a string
    // literal.
    hooks[command.first] = [lineUp, change = command.second](Exchange& exchange) {
      sfs::Array& slots = exchange.keptList(lineUp.name);
      change(slots, exchange);
      lineUp.tell(slots, exchange.answer);
    };
  }
}

}  // namespace

void addMercenaryHooks(Hooks& hooks) {
  addLineUp(hooks, {"hiredFriends", tellAsInfo},
            {{"bud.mercenary", look}, {"bud.hire", fill}, {"bud.fire", dismiss}, {"bud.exchange", swapSlots}});
  addLineUp(hooks, {"hiredMercenaries", tellAsHires},
            {{"bud.sysinfo", look}, {"bud.syshire", fill}, {"bud.sysfire", emptySlot}, {"bud.sysexchange", swapSlots}});
  addLineUp(
      hooks, {"teamMercenaries", tellAsHires},
      {{"team.sysinfo", look}, {"team.syshire", fill}, {"team.sysfire", emptySlot}, {"team.sysexchange", swapSlots}});
  addLineUp(hooks, {"teamSets", tellAsList}, {{"team.userinfo", look}, {"team.userexchange", swapSlots}});
  addLineUp(hooks, {"teamSkills", tellAsList},
            {{"team.skillinfo", look}, {"team.equipskill", fill}, {"team.unequipskill", emptySlot}});
}

}  // namespace sandbox
