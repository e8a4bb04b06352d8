#pragma once

#include <string>

#include "platform/engine/base/geometry.h"

namespace engine {

/// The numbers are those of layout files.
enum class TextAlign { left = 0, centre = 1, right = 2 };
enum class VerticalAlign { top = 0, centre = 1, bottom = 2 };

struct TextStyle {
  std::string font = "Helvetica";
  float fontSize = 20;
  /// Lines wrap at the width, and what does not fit the height is cut off. A side of 0 grows with the text.
  Size box;
  TextAlign align = TextAlign::left;
  VerticalAlign verticalAlign = VerticalAlign::top;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
