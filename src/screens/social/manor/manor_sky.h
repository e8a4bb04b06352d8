#pragma once

#include <array>

#include "core/engine_names.h"

class UILayer;

/// The manor map's sky: three rows of clouds that drift to the left and wrap around, the big cloud, and the look of
/// day or night over the clouds, the stones and the night's glow.
class ManorSky {
 public:
  /// Finds the clouds and sets them drifting; the map's backdrop is scaled to cover the window.
  explicit ManorSky(UILayer& map);

  /// Every frame: a cloud that has drifted past its row's limit comes back on the right.
  void cloudMove();
  void DayNight(bool night, float seconds);

 private:
  struct Row {
    std::array<Node*, 2> clouds{};
    float speed = 0;
    int wrapAt = 0;  ///< the first cloud's x at the start, less a window's width
    int resetX = 0;  ///< the second cloud's x at the start
  };

  static Action getMoveAction(float speed);
  static void resetCloudTexture(Node& cloud, bool night);
  void scaleBackdrop();

  UILayer& map_;
  std::array<Row, 3> rows_;
};
