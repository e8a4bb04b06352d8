#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/texture_cache.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"
#include "tests/support/ui/layout_text.h"
#include "ui/screen/ui_layer.h"

namespace engine {
inline void PrintTo(Point point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
}  // namespace engine

/// A scene of 960 x 640 without the pack, touched one event at a time. Its one picture, "box.png", is 100 x 60.
class HandMadeLayouts : public RunningScene {
 protected:
  HandMadeLayouts() {
    engine::textureCache().add("images/box.png", engine::Image::blank(100, 60));
    folder.write("sound/effect/btn_click.wav", "sound");
  }

  /// A box that takes touches, centred on a point of the layout, where y grows downwards.
  static std::string button(std::string_view name, int x, int y, int effect = 0, int tag = 0) {
    return layoutEntry("Sprite", {{"imageFile", "box.png"},
                                  {"var", name},
                                  {"pos", fmt::format("{{{},{}}}", x, y)},
                                  {"touchEnable", "1"},
                                  {"touchTag", std::to_string(tag)},
                                  {"tapEffectType", std::to_string(effect)}});
  }

  /// Answers the file's name.
  std::string writeLayout(std::string_view entries, int width = 960, int height = 640) {
    const std::string name = fmt::format("made{}.map", ++layoutCount_);
    folder.write("ui/" + name, layoutText(entries, width, height));
    return name;
  }

  template <class Screen = UILayer>
  Screen& open(std::string_view entries, int width = 960, int height = 640) {
    Screen& screen = add<Screen>();
    EXPECT_TRUE(screen.initLayerWithMapFile(writeLayout(entries, width, height)));
    return screen;
  }

  static Point centreOf(const Node* node) { return node->worldBox().centre(); }
  static void press(Point place, int finger = 0) { engine::touchDispatcher().touchBegan(finger, place); }
  static void slide(Point place, int finger = 0) { engine::touchDispatcher().touchMoved(finger, place); }
  static void lift(Point place, int finger = 0) { engine::touchDispatcher().touchEnded(finger, place); }
  static void tap(Point place) {
    press(place);
    lift(place);
  }
  static void tap(const Node* node) { tap(centreOf(node)); }

  /// A handler that writes `what` into `calls`.
  TapHandler note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  /// From now on reports go into `misses` instead of failing the test.
  void collectMisses() {
    engine::setMissListener([this](std::string_view miss) { misses.emplace_back(miss); });
  }

  MountedFolder folder;
  std::vector<std::string> calls;
  std::vector<std::string> misses;

 private:
  int layoutCount_ = 0;
};
