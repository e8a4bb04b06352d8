#pragma once

#include <string_view>
#include <vector>

#include "ui/screen/ui_layer.h"

/// The smoke that drifts leftwards behind the soul screens, over a black night that fills the window, round and round.
class SoulClouds {
 public:
  /// Builds the night and the columns behind the screen's layout; they move `speed` points a frame for as long as it
  /// lives.
  void build(UILayer& screen, float speed);
  /// The cloud's picture.
  static constexpr std::string_view picture = "soul/smoke.png";

 private:
  void drift();

  std::vector<Node*> columns_;
  float speed_ = 0;
  /// A column that reaches the left bound starts again from the right one, less what it passed it by.
  float left_ = 0, right_ = 0;
};
