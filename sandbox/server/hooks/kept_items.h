#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "sandbox/server/hooks.h"

namespace sandbox {

/// A kept list of things that each lie at a "pos": items, amulets or glyphs. It is good for one exchange.
class KeptItems {
 public:
  static constexpr int pageSize = 16;

  /// `pagesVariable` is the player's variable that says how many pages of it are open.
  KeptItems(Exchange& exchange, std::string_view name, std::string_view pagesVariable = {});

  /// Null for an empty position. Good until the list changes.
  sfs::Object* find(int pos);
  std::optional<sfs::Object> take(int pos);
  /// In place of whatever lies there. Answers it with its new position.
  sfs::Object put(sfs::Object thing, int pos);
  /// Either position may be empty, and the second may be of another list.
  void exchange(int pos, KeptItems& other, int otherPos);

  sfs::Array between(int first, int last) const;
  /// Pages count from 1; 0 is all of them.
  sfs::Array page(int number) const { return between(firstOf(number), lastOf(number)); }
  int firstOf(int page) const;
  int lastOf(int page) const;
  std::optional<int> firstFree();
  /// Closes the gaps of the open pages, in the order of the ids.
  void sort();

 private:
  sfs::Array& list() const { return exchange_.keptList(name_); }

  Exchange& exchange_;
  std::string_view name_;
  int capacity_;
};

/// What the player carries, and what lies on a workbench.
inline KeptItems bagOf(Exchange& exchange) { return {exchange, "bag", "bagpage"}; }
inline KeptItems wornOf(Exchange& exchange) { return {exchange, "worn"}; }
/// Takes up to `count` of an item out of the bag, and answers how many there were.
int spendItems(Exchange& exchange, int id, int count);
/// Takes `count` of an item out of the bag as a price: a bag that holds fewer gives up none, and the answer is refused.
bool payItems(Exchange& exchange, int id, int count);

/// Puts things, by "id" and "qty", where they belong, as "!give" does; false, with nothing given, when they do not all
/// fit.
bool giveAll(Exchange& exchange, const sfs::Array& gifts);
/// How many of each item a role's kept lists hold, carried or worn, by id: a stack counts its "curnum".
std::map<int, int> heldItems(const sfs::Object& kept);

/// The item at a position of either; null when there is none.
inline sfs::Object* itemAt(Exchange& exchange, int pos) {
  return (pos < 0 ? wornOf(exchange) : bagOf(exchange)).find(pos);
}

}  // namespace sandbox
