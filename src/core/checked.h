#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

// Look-ups and arithmetic for lists and numbers that came from outside, and so may be short, zero or huge.

/// The element at `index` of a list, or null outside it.
template <class List, std::integral Index>
  requires(!requires { typename List::mapped_type; })
auto* findAt(List& list, Index index) {
  const bool inside = std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
  return inside ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The value under `key` of a map, or null.
template <class Map, class Key>
  requires requires { typename Map::mapped_type; }
auto* findAt(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

/// A copy of what `findAt` finds, or the fall-back: `valueAt(g_sys_vPriceExGold, timesBought)`.
template <class Container, class Key,
          class Value = std::remove_cvref_t<decltype(*findAt(std::declval<const Container&>(), std::declval<Key>()))>>
Value valueAt(const Container& container, const Key& key, std::type_identity_t<Value> fallback = {}) {
  const auto* found = findAt(container, key);
  return found ? *found : std::move(fallback);
}

/// The first element whose `field` equals `wanted`, or null: `findBy(plots, &FarmPlot::id, id)`.
template <class List, class Field, class Wanted>
auto findBy(List& list, Field field, const Wanted& wanted) -> decltype(&*std::begin(list)) {
  for (auto& element : list) {
    if (std::invoke(field, element) == wanted) return &element;
  }
  return nullptr;
}

/// `part / whole`, and 0 when the whole is 0.
constexpr float safeRatio(double part, double whole) { return whole == 0 ? 0 : static_cast<float>(part / whole); }

/// The ratio held to [0, 1]: how full a bar is.
constexpr float fillRatio(double part, double whole) { return std::clamp(safeRatio(part, whole), 0.0F, 1.0F); }

/// The nearest `int`, rounding toward zero; 0 for what is not a number.
template <class Number>
constexpr int clampToInt(Number number) {
  using Limits = std::numeric_limits<int>;
  const auto value = static_cast<double>(number);
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// These stop at the ends of `int` instead of overflowing.
constexpr int safeAdd(int left, int right) { return clampToInt(std::int64_t{left} + right); }
constexpr int safeSubtract(int left, int right) { return clampToInt(std::int64_t{left} - right); }
constexpr int safeMultiply(int left, int right) { return clampToInt(std::int64_t{left} * right); }
constexpr int safeNegate(int number) { return clampToInt(-std::int64_t{number}); }
/// `base + step * count`, the shape of every price that rises with use.
constexpr int steppedValue(int base, int step, int count) { return clampToInt(base + std::int64_t{step} * count); }

// These answer 0 for a divisor of 0.
constexpr int safeDivide(int dividend, int divisor) {
  return divisor == 0 ? 0 : clampToInt(std::int64_t{dividend} / divisor);
}
constexpr int safeRemainder(int dividend, int divisor) {
  return divisor == 0 ? 0 : static_cast<int>(std::int64_t{dividend} % divisor);
}
