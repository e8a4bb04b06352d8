#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "platform/engine/render/image.h"
#include "sandbox/host/device/headless_gl.h"
#include "tests/support/engine/running_scene.h"

namespace engine {
void PrintTo(Color4 color, std::ostream* out);
}

/// A picture whose pixel at (x, y), counted from the top, is `paint(x, y)`.
engine::Image paintedImage(int width, int height, const std::function<engine::Color4(int x, int y)>& paint);
engine::Image plainImage(int width, int height, engine::Color4 color);

/// The pixel whose lower-left corner is (x, y), with y up as in the world.
engine::Color4 pixelAt(const engine::Image& image, int x, int y);

/// Allows for the rounding of whichever GL driver draws.
testing::Matcher<engine::Color4> isAbout(engine::Color4 expected);

/// A running scene in a small window, with a GL context to draw it in.
class Canvas : public RunningScene {
 protected:
  static constexpr engine::Size window{100, 100};

  Canvas();

  /// Draws the frame and reads it back.
  static engine::Image shot();

 private:
  sandbox::HeadlessGl gl_{window};
};
