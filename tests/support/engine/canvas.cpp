/*
 * Supplies test pictures, pixel comparison and a small scene whose frame can be read back. Images
 * are painted from the top row down, while pixels are looked up with y up.
 */
#include "tests/support/engine/canvas.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/engine/render/renderer.h"

using namespace engine;

// Defined in the colour's own namespace, where GoogleTest finds it by argument-dependent lookup.
void engine::PrintTo(Color4 color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

Image paintedImage(int width, int height, const std::function<Color4(int, int)>& paint) {
  Image image = Image::blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, paint(x, y));
  }
  return image;
}

Image plainImage(int width, int height, Color4 color) {
  return paintedImage(width, height, [color](int, int) { return color; });
}

// In a picture 100 high, y 0 reads row 99.
Color4 pixelAt(const Image& image, int x, int y) { return image.pixel(x, image.height - 1 - y); }

namespace {

MATCHER_P(HasChannelsNear, expected, "is about " + testing::PrintToString(expected)) {
  // Each channel, alpha included, may differ by up to 2.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

}  // namespace

testing::Matcher<Color4> isAbout(Color4 expected) { return HasChannelsNear(expected); }

Canvas::Canvas() {
  EXPECT_TRUE(gl_.ok());
  director().setFrameSize(window);
}

Image Canvas::shot() { return renderer().captureFrame(); }
