#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/engine/scene/scene.h"

namespace engine {

/// Runs one scene at a time, steps the frames, and maps the design area onto the window.
class Director {
 public:
  /// Several motions of the game count frames, so it steps at this rate whatever the display does.
  static constexpr int framesPerSecond = 60;
  static constexpr float frameSeconds = 1.f / framesPerSecond;

  Director();

  // The window

  /// The window in pixels; the host sets it.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size pixels);
  /// The design area fills the window, keeping its shape; what sticks out is cropped evenly.
  void setDesignSize(Size points);
  /// The design area, which is the frame until one is set.
  Size winSize() const { return designSize_.value_or(frameSize_); }
  /// Where the design area lies in the window, in pixels from its lower-left corner.
  Rect viewport() const;
  /// The part of the design area that is not cropped.
  Rect visibleRect() const;
  /// Window pixels count from the upper-left corner, as a touch screen reports them.
  Point frameToWorld(Point pixel) const;
  Point worldToFrame(Point world) const;

  // Scenes

  /// Takes effect at the end of the frame, or when a fade under way is over; of several requests the last wins. With a
  /// fade, both scenes are on stage and touches are off until it ends.
  void replaceScene(Owned<Scene> scene, float fadeSeconds = 0);
  /// During a fade this is already the incoming scene. Null before the first.
  Scene* runningScene() const { return running_.get(); }
  /// The scene that was asked for and has not come on stage yet, if any.
  Scene* pendingScene() const { return pending_.get(); }
  /// The scene that will be on stage once the change under way is over: what is shown now goes there, so that it does
  /// not leave with the outgoing one.
  Scene* incomingScene() const { return pending_ ? pending_.get() : running_.get(); }
  /// What to draw: the outgoing scene for the first half of a fade.
  Scene* shownScene() const;
  bool isFading() const { return outgoing_ != nullptr; }
  /// How much black lies over the shown scene, from 0 to 1.
  float fadeDarkness() const;

  // Frames

  /// One frame: the scheduler, then the scenes, then the memory of removed nodes. Drawing is the host's call.
  void step();
  /// Steps as many frames as fit into the real time that has passed, and answers how many.
  int advance(double seconds);
  std::uint64_t frameCount() const { return frameCount_; }
  /// The game's own work in the frame being stepped so far, on the wall's clock without the driver's calls, so that
  /// work late in the frame can take what is left of its share; 0 between frames.
  double ownSecondsThisFrame() const;

  /// While paused, only the wall clock moves.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

 private:
  float pixelsPerPoint() const;
  void advanceFade();
  void enterPendingScene();

  Size frameSize_{960, 640};
  std::optional<Size> designSize_;
  Owned<Scene> running_;
  Owned<Scene> outgoing_;
  Owned<Scene> pending_;
  float pendingFadeSeconds_ = 0;
  float fadeSeconds_ = 0;
  int fadeFrames_ = 0;
  double unsteppedSeconds_ = 0;
  std::uint64_t frameCount_ = 0;
  /// While a frame is stepped: when it began, and what the driver's calls had taken by then.
  struct FrameStart {
    std::chrono::steady_clock::time_point wall;
    std::chrono::steady_clock::duration driver;
  };
  std::optional<FrameStart> frameStart_;
  bool paused_ = false;
};

Director& director();

inline Size winSize() { return director().winSize(); }

}  // namespace engine
