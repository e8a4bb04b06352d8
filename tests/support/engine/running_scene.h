#pragma once

#include <gtest/gtest.h>

#include <cmath>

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

  static void seconds(double time) { frames(static_cast<int>(std::lround(time * engine::Director::framesPerSecond))); }
};
