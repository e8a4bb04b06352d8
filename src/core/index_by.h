#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <unordered_map>

/// What `findBy` finds, for a reply that brings many entries to look up: each look-up is then one step instead of a
/// walk of the list. The first element of each value is kept, as `findBy` would find it. It points into the list, so
/// the list must keep its elements while it is used: `indexBy(offers, &AuctionItem::id)`.
template <class List, class Field>
auto indexBy(List& list, Field field) {
  using Element = std::remove_reference_t<decltype(*std::begin(list))>;
  using Key = std::remove_cvref_t<std::invoke_result_t<Field, Element&>>;
  std::unordered_map<Key, Element*> index;
  index.reserve(std::size(list));
  for (Element& element : list) index.try_emplace(std::invoke(field, element), &element);
  return index;
}
