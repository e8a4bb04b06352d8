#pragma once

#include <array>
#include <string>
#include <string_view>

/// The left team is the player's. The numbers are those of records, layouts and clip names.
enum class Side { Left = 0, Right = 1 };

inline constexpr std::array bothSides{Side::Left, Side::Right};

constexpr int numberOf(Side side) { return static_cast<int>(side); }
constexpr Side opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

/// A side's own node or file: "lab_name0", "lab_name1".
inline std::string sidedName(std::string_view name, Side side) {
  return std::string(name) + std::to_string(numberOf(side));
}

/// One value for each side.
template <class Value>
struct PerSide {
  Value left{};
  Value right{};

  constexpr Value& operator[](Side side) { return side == Side::Left ? left : right; }
  constexpr const Value& operator[](Side side) const { return side == Side::Left ? left : right; }
  friend bool operator==(const PerSide&, const PerSide&) = default;
};
