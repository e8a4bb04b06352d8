/*
 * Turns real time into fixed frames and changes scenes between them. Time saved up in advance is
 * spent by step, which ticks the scheduler, moves a fade on, brings in the pending scene and then
 * frees removed nodes. A scene goes from pending_ to running_, and on to outgoing_ if a fade
 * covers its leaving.
 */
#include "platform/engine/scene/director.h"

#include <utility>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/service.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/scheduler.h"

namespace engine {
namespace {

/// After a longer stall the game slows down rather than racing to catch up.
constexpr double longestCatchUp = 0.1;

}  // namespace

Director::Director() {
  // Screens use other services while they clean up. One that asks for a scene then gets none.
  beforeShutDown([this] {
    outgoing_.reset();
    running_.reset();
    pending_.reset();
    // The resets clean the scenes up and list their nodes; the memory goes here.
    freeRemovedNodes();
  });
}

void Director::setFrameSize(Size pixels) {
  if (pixels.width > 0 && pixels.height > 0) frameSize_ = pixels;
}

void Director::setDesignSize(Size points) {
  if (points.width > 0 && points.height > 0) designSize_ = points;
}

float Director::pixelsPerPoint() const {
  // The larger ratio fills the window. A 480x320 design in a 960x960 window gives max(2, 3) = 3:
  // the viewport is 1440x960 from x = -240, and 320x320 points from x = 80 stay visible.
  return std::max(frameSize_.width / winSize().width, frameSize_.height / winSize().height);
}

Rect Director::viewport() const {
  const Size size = winSize() * pixelsPerPoint();
  return {frameSize_.centre() - size.centre(), size};
}

Rect Director::visibleRect() const {
  const Size size = frameSize_ * (1 / pixelsPerPoint());
  return {winSize().centre() - size.centre(), size};
}

Point Director::frameToWorld(Point pixel) const {
  return (Point{pixel.x, frameSize_.height - pixel.y} - viewport().origin) * (1 / pixelsPerPoint());
}

Point Director::worldToFrame(Point world) const {
  const Point pixel = world * pixelsPerPoint() + viewport().origin;
  return {pixel.x, frameSize_.height - pixel.y};
}

void Director::replaceScene(Owned<Scene> scene, float fadeSeconds) {
  if (!scene) return;
  pendingFadeSeconds_ = fadeSeconds;
  pending_ = std::move(scene);
}

Scene* Director::shownScene() const {
  return isFading() && fadeFrames_ * frameSeconds < fadeSeconds_ / 2 ? outgoing_.get() : running_.get();
}

float Director::fadeDarkness() const {
  // Rises to 1 at half time and falls back, so that shownScene swaps the scenes under full black.
  // A quarter of the way through it is 1 - |0.5 - 1| = 0.5.
  return isFading() ? 1 - std::abs(2 * fadeFrames_ * frameSeconds / fadeSeconds_ - 1) : 0;
}

void Director::step() {
  wallClock().advance(1.0 / framesPerSecond);
  if (paused_) return;
  ++frameCount_;
  frameStart_ = FrameStart{std::chrono::steady_clock::now(), DriverClock::total()};
  // A frame's building asks for the same layouts and pictures many times over, and the next frame's for them again.
  const files::FindOnce findOnce;
  scheduler().tick(frameSeconds);
  if (isFading()) advanceFade();
  // A fade that ended just above lets the next scene in within the same frame.
  if (pending_ && !isFading()) enterPendingScene();
  freeRemovedNodes();
  frameStart_.reset();
}

double Director::ownSecondsThisFrame() const {
  if (!frameStart_) return 0;
  const auto own =
      (std::chrono::steady_clock::now() - frameStart_->wall) - (DriverClock::total() - frameStart_->driver);
  return std::chrono::duration<double>(own).count();
}

int Director::advance(double seconds) {
  // The cap covers the leftover too: a stall of 2 s steps at most six frames. Time short of a
  // frame is kept, so 0.02 s steps one and leaves about 0.0033 s.
  unsteppedSeconds_ = std::min(unsteppedSeconds_ + seconds, longestCatchUp);
  int frames = 0;
  for (; unsteppedSeconds_ >= 1.0 / framesPerSecond; ++frames) {
    unsteppedSeconds_ -= 1.0 / framesPerSecond;
    step();
  }
  return frames;
}

void Director::advanceFade() {
  if (++fadeFrames_ * frameSeconds < fadeSeconds_) return;
  outgoing_.reset();
  touchDispatcher().setEnabled(true);
}

void Director::enterPendingScene() {
  const float fadeSeconds = pendingFadeSeconds_;
  Owned<Scene> previous = std::exchange(running_, std::move(pending_));
  if (previous && fadeSeconds > 0) {
    outgoing_ = std::move(previous);
    fadeSeconds_ = fadeSeconds;
    fadeFrames_ = 0;
    touchDispatcher().setEnabled(false);
  }
  // Without a fade the old scene is cleaned up here, before the new one enters; with one, it has
  // moved to outgoing_ and stays on stage.
  previous.reset();
  running_->setOnStage(true);
}

Director& director() { return service<Director>(); }

}  // namespace engine
