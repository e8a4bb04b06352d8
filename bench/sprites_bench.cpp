// A frame of 2,000 moving sprites, against the least that GL needs to draw the same quads.

#include <GLES2/gl2.h>

#include <vector>

#include "bench/support/figures.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/random.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/pipeline.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"

namespace {

using namespace engine;

constexpr int spriteCount = 2000;
constexpr int spriteSide = 32;
constexpr Size window{960, 640};
// The places reach 860 by 540 at most. With this step and half a sprite's side, 16, a sprite's far
// edge gets to 916 by 576, so each quad stays wholly inside the window.
constexpr Point stroll{40, 20};

Image spritePicture() {
  Image image = Image::blank(spriteSide, spriteSide);
  image.transform([](Color4) { return Color4{160, 90, 40, 200}; });
  return image;
}

std::vector<Point> places() {
  Random random;
  std::vector<Point> all(spriteCount);
  for (Point& place : all) place = {random.between(50, window.width - 100), random.between(50, window.height - 100)};
  return all;
}

void runSprites(benchmark::State& state, Owned<Node> holder, bool waitForPixels) {
  const sandbox::HeadlessGl gl(window);
  if (!gl.ok()) return state.SkipWithError("no GL context");
  const TexturePtr texture = Texture::fromImage(spritePicture());
  for (const Point place : places()) {
    Sprite* sprite = holder->addChild(Sprite::createWithTexture(texture));
    sprite->setPosition(place);
    sprite->runAction(act::forever(act::sequence(act::moveBy(1, stroll), act::moveBy(1, -stroll))));
  }
  director().setFrameSize(window);
  Owned<Scene> scene = make<Scene>();
  scene->addChild(std::move(holder));
  director().replaceScene(std::move(scene));

  const auto frame = [&] {
    director().step();
    renderer().drawFrame();
    // Blocks until GL has carried out the frame's commands. Without it `drawFrame` may return with
    // drawing still pending, and the loop would time little more than the processor's part.
    if (waitForPixels) glFinish();
  };
  // What happens once, such as taking up the new scene, falls in this frame and stays out of the
  // timed loop.
  frame();
  for (auto _ : state) frame();
  // Comes before `gl` leaves scope, so that what the services still hold goes while the context is
  // current.
  shutDownServices();
}

void wholeFrame(benchmark::State& state) { runSprites(state, make<Node>(), true); }

/// Inside an empty clip every sprite is moved, visited and batched, and only the draw call is left out.
void engineShare(benchmark::State& state) { runSprites(state, ClipNode::create({}), false); }

/// Quads made beforehand, in one draw call.
void bareGl(benchmark::State& state) {
  const sandbox::HeadlessGl gl(window);
  if (!gl.ok()) return state.SkipWithError("no GL context");
  const Image picture = spritePicture();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter reads mipmaps. With one level uploaded, the texture would count
  // as incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, spriteSide, spriteSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());

  std::vector<Quad> quads;
  for (const Point place : places())
    quads.push_back(makeQuad({}, {place - picture.size().centre(), picture.size()}, {}, {}));
  const Pipeline pipeline;
  // Maps window units to clip space: x = 480 gives 2 / 960 * 480 - 1 = 0, and x = 960 gives 1.
  pipeline.begin({2 / window.width, 0, 0, 2 / window.height, -1, -1});

  const auto frame = [&] {
    glClear(GL_COLOR_BUFFER_BIT);
    pipeline.draw(quads, texture, Shading::tinted);
    glFinish();
  };
  frame();
  for (auto _ : state) frame();
}

// Wall time, because drawing may run on the GPU or on the driver's threads, which the main
// thread's processor time leaves out.
BENCHMARK(wholeFrame)->UseRealTime();
BENCHMARK(engineShare)->UseRealTime();
BENCHMARK(bareGl)->UseRealTime();

}  // namespace

std::vector<bench::Figure> bench::figures() {
  // The names must match the functions registered above. A bare frame of 0.8 ms would allow the
  // whole frame 1 ms.
  return {ratioAtMost("2,000 moving sprites against bare GL calls", "wholeFrame", "bareGl", 1.25),
          timeAtMost("2,000 moving sprites, the engine's own share", "engineShare", 0.5e-3)};
}
