#pragma once

#include <string_view>

// Colours and pictures that the tomb's screens share.
namespace tomb {

/// The colour of a find's name by its quality, 1 to 4; any other quality looks like the first.
inline std::string_view qualityColour(int quality) {
  switch (quality) {
    case 2: return "#1b9cff";
    case 3: return "#db52c2";
    case 4: return "#f4a829";
    default: return "#c4ffe4";
  }
}
/// The colour of a notice's own words.
inline constexpr std::string_view noticeColour = "#f4e6c3";

}  // namespace tomb
