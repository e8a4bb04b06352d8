#pragma once

#include <array>

namespace itemId {
inline constexpr int blueGem = 10014, yellowGem = 10015, redGem = 10016;
inline constexpr int purpleGem = 10017, orangeGem = 10018, greenGem = 10019;
}  // namespace itemId

// Gems come in three primary colours, and in the three that two of those fuse into.
namespace gems {

inline constexpr std::array primary{itemId::blueGem, itemId::yellowGem, itemId::redGem};
inline constexpr std::array fused{itemId::purpleGem, itemId::orangeGem, itemId::greenGem};

constexpr bool isPrimary(int id) { return id >= primary.front() && id <= primary.back(); }
constexpr bool isFused(int id) { return id >= fused.front() && id <= fused.back(); }
constexpr bool isGem(int id) { return isPrimary(id) || isFused(id); }

/// What two different primary colours give.
constexpr int mix(int first, int second) {
  const auto lacks = [=](int colour) { return first != colour && second != colour; };
  if (lacks(itemId::redGem)) return itemId::greenGem;
  return lacks(itemId::yellowGem) ? itemId::purpleGem : itemId::orangeGem;
}

}  // namespace gems
