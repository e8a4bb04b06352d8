#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "ui/figure/action_sprite.h"
#include "ui/screen/ui_layer.h"

/// The home screen's sky, by day and by night, and whatever moves on the globe by itself.
class Scenery {
 public:
  explicit Scenery(UILayer& screen) : screen_(screen) {}

  /// The action files that the scenery and the buildings' decorations may play, by day and by night.
  static std::span<const std::string_view> actionFiles();

  /// Stretches the sky over the window, and lets it snow if the season asks for it.
  void fitSky();
  /// Puts the buildings' animations on, in the order they come, at least one and then until `deadline`, or until all
  /// are on: true then.
  bool animateBuildings(std::chrono::steady_clock::time_point deadline);
  /// Starts the animations, once the buildings' are on. The sky begins as the player last saw it, and a moment later
  /// follows the clock.
  void createAni();

 private:
  ActionSprite* animateInPlaceOf(Node& placeholder, std::string_view actionFile);

  void DayNight(bool night, float seconds);
  void switchLights(bool night, float seconds);
  void switchSky(bool night, float seconds);
  void shade(Node* node, Color color, float seconds) const;

  UILayer& screen_;
  std::size_t animatedBuildings_ = 0;
  Handle<Node> airshipLights_;
  Handle<Node> seagull_;
  /// What the night does not darken.
  std::vector<Handle<Node>> lit_;
};
