/*
 * Works on a list of things that each carry their own position, so a lookup goes by that position
 * and a gap is simply a position that no entry names. Changes go through take and put, which leave
 * at most one thing at the position they touch. Sorting and spending first copy the open pages,
 * then change the list behind that copy.
 */
#include "sandbox/server/hooks/kept_items.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

/// The workbenches lie beyond this.
constexpr int mostPages = 63;

int memberOf(const sfs::Value& thing, std::string_view key) {
  const auto* object = thing.get<sfs::Object>();
  return object ? object->getOr(key, 0) : 0;
}

int posOf(const sfs::Value& thing) { return memberOf(thing, "pos"); }

}  // namespace

// The page count is held between 0 and 63 before it is multiplied: 2 open pages give 32 positions,
// 0 to 31.
KeptItems::KeptItems(Exchange& exchange, std::string_view name, std::string_view pagesVariable)
    : exchange_(exchange),
      name_(name),
      capacity_(pageSize * std::clamp(exchange.role.variables.getOr(pagesVariable, 0), 0, mostPages)) {}

sfs::Object* KeptItems::find(int pos) {
  const auto found = std::ranges::find(list(), pos, posOf);
  return found == list().end() ? nullptr : found->get<sfs::Object>();
}

std::optional<sfs::Object> KeptItems::take(int pos) {
  const sfs::Object* found = find(pos);
  if (!found) return std::nullopt;
  // Copied before the erase, which destroys what `found` points to.
  sfs::Object thing = *found;
  std::erase_if(list(), [pos](const sfs::Value& each) { return posOf(each) == pos; });
  return thing;
}

sfs::Object KeptItems::put(sfs::Object thing, int pos) {
  take(pos);
  thing.put("pos", pos);
  list().emplace_back(thing);
  return thing;
}

// Taking `mine` out first also settles a swap of a position with itself: the second take finds
// nothing, and the thing goes back where it lay.
void KeptItems::exchange(int pos, KeptItems& other, int otherPos) {
  auto mine = take(pos);
  if (auto theirs = other.take(otherPos)) put(std::move(*theirs), pos);
  if (mine) other.put(std::move(*mine), otherPos);
}

sfs::Array KeptItems::between(int first, int last) const {
  sfs::Array things;
  for (const sfs::Value& thing : list()) {
    if (posOf(thing) >= first && posOf(thing) <= last) things.push_back(thing);
  }
  return things;
}

int KeptItems::firstOf(int page) const { return pageSize * (std::clamp(page, 1, mostPages) - 1); }

int KeptItems::lastOf(int page) const { return (page < 1 ? capacity_ : firstOf(page) + pageSize) - 1; }

std::optional<int> KeptItems::firstFree() {
  for (int pos = 0; pos < capacity_; ++pos) {
    if (!find(pos)) return pos;
  }
  return std::nullopt;
}

int spendItems(Exchange& exchange, int id, int count) {
  KeptItems bag = bagOf(exchange);
  int spent = 0;
  // The page is a copy, so the list may change inside the loop. To spend 5 from stacks of 3 and 4,
  // the first goes entirely and the second returns with 2.
  for (const sfs::Value& each : bag.page(0)) {
    auto stack = each.getOr<sfs::Object>();
    if (stack.getOr("id", 0) != id || spent >= count) continue;
    const int pos = stack.getOr("pos", 0), taken = std::min(count - spent, stack.getOr("curnum", 1));
    spent += taken;
    stack.put("curnum", stack.getOr("curnum", 1) - taken);
    bag.take(pos);
    if (stack.getOr("curnum", 0) > 0) bag.put(std::move(stack), pos);
  }
  return spent;
}

std::map<int, int> heldItems(const sfs::Object& kept) {
  std::map<int, int> held;
  for (const auto list : {"bag", "worn", "amulets", "glyphs"}) {
    for (const sfs::Value& thing : kept.getOr<sfs::Array>(list)) {
      const auto item = thing.getOr<sfs::Object>();
      if (const int id = item.getOr("id", 0); id > 0) held[id] += item.getOr("curnum", 1);
    }
  }
  return held;
}

void KeptItems::sort() {
  sfs::Array things = page(0);
  // Everything comes out before anything goes back, since put drops whatever lies at its target.
  for (const sfs::Value& thing : things) take(posOf(thing));
  std::ranges::stable_sort(things, {}, [](const sfs::Value& thing) { return memberOf(thing, "id"); });
  int pos = 0;
  for (const sfs::Value& thing : things) put(thing.getOr<sfs::Object>(), pos++);
}

}  // namespace sandbox
