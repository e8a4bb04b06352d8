#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/screen/ui_layer.h"

/// The scenery of the world map: layers that slide at their own speeds, clouds, weather, and a sun and a monster that
/// wake when they come into view. It is a member of its screen, and moves that screen's nodes.
class Landscape {
 public:
  explicit Landscape(UILayer& screen) : screen_(screen) {}
  Landscape(const Landscape&) = delete;
  Landscape& operator=(const Landscape&) = delete;

  /// Once the screen has its layout.
  void build();
  /// Slides the front layer by `dx`, and the others by their shares of it. True when an end of the map stopped it.
  bool slide(float dx);

 private:
  /// One picture, side by side across the sky.
  struct CloudBand {
    std::vector<Node*> tiles;
    float tileWidth = 0;
  };

  void addCloudBand(std::string_view picture, float y, float speed);
  void wrapClouds();
  void addWeather();
  void showBossHand(bool shown);
  void showSun(bool shown);

  UILayer& screen_;
  std::vector<CloudBand> cloudBands_;
  Point sunHomePosition_;
  bool bossHandShown_ = true;
  bool sunShown_ = false;
};
