#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/geometry.h"
#include "platform/engine/render/image.h"

namespace sandbox {

/// The own work in seconds above which a frame is told, from STORMRANK_FRAMES_OVER_MS; 0 when it is not set.
double framesToTellOver();
/// Whether each picture file read on the main thread is told, from STORMRANK_PICTURES_READ set to anything but 0.
bool picturesReadToTell();

/// Plays the game on a virtual clock, for scripts and tests. Its touches and keys take the road that a player's do.
class Driver {
 public:
  static constexpr double defaultPatience = 60;
  /// Monday 2 June 2025, noon UTC.
  static constexpr double startTime = 1748865600;

  /// Sets the wall clock to `startTime` and the zone to UTC, from where only frames move it.
  static void startVirtualClock();

  /// Before each frame the driver waits, in real time, until nothing is `busy` any more, so that virtual time never
  /// outruns a socket or a worker, however slowly a loaded machine lets them move. Only while nothing moves, neither on
  /// the game's sockets nor in what `countProgress` counts, does the wait run out: what stays busy for `patience` of
  /// such time is stuck. The log tells what it is, and it is not waited for again until it has been idle, so that the
  /// game's own time-outs, in game time, end the run.
  void waitFor(std::function<bool()> busy, std::string what = "a worker");
  /// A count that grows whenever the other side of the work moves, as the practice server's of what it took and sent.
  void countProgress(std::function<std::uint64_t()> progress) { progress_.push_back(std::move(progress)); }
  static constexpr double defaultPatienceWhenStuck = 10;
  /// The seconds without progress after which a wait runs out.
  void setPatienceWhenStuck(double seconds) { patienceWhenStuck_ = seconds; }

  /// Somebody who looks over the player's shoulder, such as the books: `lifting` before the finger leaves the glass
  /// there, and `stepped` after each frame.
  struct Watcher {
    std::function<void(engine::Point)> lifting;
    std::function<void()> stepped;
  };
  void watch(Watcher watcher) { watchers_.push_back(std::move(watcher)); }

  /// For a host that has a window: `show` runs after every frame, and screenshots use that window's GL context.
  void showFramesWith(std::function<void()> show) { show_ = std::move(show); }

  // Time

  void step(int frames = 1);
  /// The most that the game's own work took of a frame that the driver stepped, in seconds: the time of the step,
  /// less what went inside the GL driver's calls. A window's drawing is not in it.
  double longestOwnWork() const { return longestOwnWork_; }
  /// Where that frame fell: the place last told (a script's line, say) and the screen on show after it.
  const std::string& longestOwnWorkPlace() const { return longestOwnWorkPlace_; }
  /// The picture files that captures read on the main thread, which show pictures whole that a frame would show a
  /// little later; they are no work of the game's.
  std::size_t picturesReadByCaptures() const { return picturesReadByCaptures_; }
  void tellPlace(std::string place) { place_ = std::move(place); }
  /// From now on, tells `out` of each picture file that the game reads on the main thread, where its decoder threads
  /// did not read it ahead: the file, the place last told and the screen on show after the frame that read it. Called
  /// again after a launch, for the picture cache of that launch. Captures' reads are not told, as they are not counted.
  void tellPicturesRead(std::ostream& out);
  void wait(double seconds);
  /// Steps until the condition holds. False when that takes more than `seconds` of game time.
  bool waitUntil(const std::function<bool()>& condition, double seconds = defaultPatience);

  // The finger, in world space. Each call ends with a frame; a press first lets a change of scene finish.

  void press(engine::Point at);
  /// In a straight line, over `seconds`.
  void moveTo(engine::Point to, double seconds = 0.25);
  void release();
  void tap(engine::Point at);
  /// The finger rests before it lifts, so nothing is flung.
  void drag(engine::Point from, engine::Point to);

  /// Types into whatever has the keyboard; '\n' is the return key and '\b' erases. False when nothing has it.
  bool type(std::string_view text);

  /// Draws the frame, at a `scale` of its pixels. Nothing when no GL context can be had.
  std::optional<engine::Image> capture(float scale = 1);
  /// Of only `parts` of that frame, in its pixels counted from the top left, which alone are drawn: the image is of the
  /// rectangle around them (see `engine::Renderer::captureFrame`).
  std::optional<engine::Image> capture(float scale, std::span<const engine::Rect> parts);
  bool screenshot(const std::string& path);

  /// Lets a change of scene finish, after which what is found on screen can be touched.
  void finishSceneChange();
  /// The same, through the loading scene to whatever it leads to. False when that does not come.
  bool finishLoading();

 private:
  struct Activity {
    std::function<bool()> busy;
    std::string what;
    bool stuck = false;
  };

  void settle();
  /// Tells of the pictures read since the last time, or passes over them.
  void tellPicturesReadSince(bool tell = true);
  /// Of everything that moves while the driver waits.
  std::uint64_t progress() const;

  std::vector<Activity> activities_;
  std::vector<std::function<std::uint64_t()>> progress_;
  double patienceWhenStuck_ = defaultPatienceWhenStuck;
  std::vector<Watcher> watchers_;
  std::function<void()> show_;
  engine::Point finger_;
  double longestOwnWork_ = 0;
  /// With STORMRANK_FRAMES_OVER_MS set, every frame whose own work is longer is told on the error stream.
  double toldOver_ = framesToTellOver();
  std::string place_;
  std::string longestOwnWorkPlace_;
  std::size_t picturesReadByCaptures_ = 0;
  std::ostream* picturesReadOut_ = nullptr;
  std::size_t picturesReadTold_ = 0;
};

}  // namespace sandbox
