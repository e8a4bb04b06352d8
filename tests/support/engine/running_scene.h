#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"

/// An empty scene on stage, with no resources and nothing to draw on.
class RunningScene : public testing::Test {
 protected:
  RunningScene() {
    engine::director().replaceScene(engine::make<engine::Scene>());
    frames(1);
  }

  static engine::Scene& scene() { return *engine::director().runningScene(); }

  template <class T = engine::Node, class... Args>
  static T& add(Args&&... args) {
    return *scene().addChild(engine::make<T>(std::forward<Args>(args)...));
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::director().step();
  }

  /// Steps frames until `done`, at most `most` of them, as for pictures that a frame takes in once the decoder threads
  /// have read them: those run in real time, so each frame first waits for them. False when it is still not done.
  static bool framesUntil(const std::function<bool()>& done, int most = 60) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == most) return false;
      while (engine::textureCache().isDecoding()) std::this_thread::yield();
      frames(1);
    }
    return true;
  }

  static void seconds(double time) { frames(static_cast<int>(std::lround(time * engine::Director::framesPerSecond))); }
};
