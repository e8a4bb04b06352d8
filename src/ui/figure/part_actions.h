#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"

/// A scene that inverts its own background for the word "OppositionBg". It also has a child with `markerTag`.
class InvertibleBackground {
 public:
  static constexpr int markerTag = 300;

  virtual void battleBgOpposition(float seconds) = 0;

 protected:
  ~InvertibleBackground() = default;
};

/// Action files count y downwards, and from their own origin.
constexpr Point fromActionFile(Point point, Point origin = {}) { return {point.x - origin.x, origin.y - point.y}; }

/// The action of one text in a frame of an action file, for a part of an `ActionSprite`; empty for an unknown one.
/// These are the words of layouts and a few more. Frames have no named items, so composite words make nothing.
Action decodeActionFromString(std::string_view text, Point origin);
