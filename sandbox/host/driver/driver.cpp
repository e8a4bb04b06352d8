/*
 * Steps the game frame by frame for scripts, feeding it touches and text and measuring what each
 * frame costs. All input and waiting ends in step, which lets background work settle before each
 * frame, runs the director, books the frame's own time and picture reads, and then calls the
 * window and the watchers. The finger's last position is kept between calls, so a press comes
 * before moves and a release. Captures draw outside of the steps and keep their picture reads in a
 * separate count.
 */
#include "sandbox/host/driver/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <thread>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/text/keyboard.h"
#include "platform/sfs/traffic.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/list/scroll_list.h"
#include "ui/router/load_scene.h"
#include "ui/screen/ui_layer.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using engine::director;
using engine::Point;
using engine::touchDispatcher;

// Real time between two looks at work in the background; game time stands still meanwhile.
constexpr auto pollPause = 100us;
constexpr int finger = 0;
constexpr double restBeforeLifting = 0.25;

// Rounds to the nearest frame, so that a product just below a whole number does not lose one. Less
// than half a frame gives 0.
int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * engine::Director::framesPerSecond)); }

/// Made by the first screenshot: most runs never draw.
struct OffscreenContext {
  // Takes the frame size at the moment it is made.
  HeadlessGl gl{director().frameSize()};
};

/// The classes of a scene's visible layers, bottom first; the scene's own when none is.
std::string layersOf(const engine::Node& scene) {
  std::string layers;
  for (const engine::Node* layer : scene.children()) {
    if (layer->visible()) layers += (layers.empty() ? "" : " + ") + classNameOf(*layer);
  }
  return layers.empty() ? classNameOf(scene) : layers;
}

/// Whether a layer is a list's content or one of its rows, which are part of the screen that holds the list.
bool isInList(const engine::Node& layer) {
  for (const engine::Node* above = layer.parent(); above; above = above->parent()) {
    if (dynamic_cast<const ScrollList*>(above)) return true;
  }
  return false;
}

/// The topmost screen's class, else the running scene's layers, and the scene that is coming if one is.
std::string screenOnShow() {
  // List contents and rows are layers too and may come last in the order, where they would pass
  // for the topmost screen; they are dropped before the last one is taken.
  auto screens = allShown<UILayer>();
  std::erase_if(screens, [](const UILayer* layer) { return isInList(*layer); });
  const engine::Node* scene = director().runningScene();
  std::string shown = !screens.empty() ? classNameOf(*screens.back()) : scene ? layersOf(*scene) : "no scene";
  if (const engine::Node* next = director().pendingScene()) shown += fmt::format(", coming: {}", layersOf(*next));
  return shown;
}

}  // namespace

void Driver::startVirtualClock() {
  engine::wallClock().set(startTime);
  engine::wallClock().setZoneOffset(0);
}

void Driver::waitFor(std::function<bool()> busy, std::string what) {
  activities_.push_back({std::move(busy), std::move(what)});
}

// Only differences between two sums matter: any one counter that grows changes the sum and so
// shows that something moves.
std::uint64_t Driver::progress() const {
  std::uint64_t moved = sfs::trafficMeter()->version();
  for (const auto& count : progress_) moved += count();
  return moved;
}

// Decoding and reading ahead are waited for without a limit. The activities then take turns, each
// with its own clock of patience.
void Driver::settle() {
  while (engine::textureCache().isDecoding() || engine::readingPlistsAhead()) std::this_thread::sleep_for(pollPause);
  const std::chrono::duration<double> patience(patienceWhenStuck_);
  for (Activity& activity : activities_) {
    // One that was given up is asked once per call and not waited for. As soon as it answers idle,
    // the mark goes, and the next call waits for it in full again.
    if (activity.stuck) {
      activity.stuck = activity.busy();
      continue;
    }
    const auto began = std::chrono::steady_clock::now();
    auto lastMove = began;
    std::uint64_t moved = progress();
    while (activity.busy()) {
      const auto now = std::chrono::steady_clock::now();
      // Any movement restarts the patience, so the limit is on silence and not on the total. With
      // 10 s of patience, work that takes 25 s but moves every 3 s is waited for to its end, while
      // 10 s without movement end the wait.
      if (const std::uint64_t movedNow = progress(); movedNow != moved) {
        moved = movedNow;
        lastMove = now;
      } else if (now - lastMove >= patience) {
        activity.stuck = true;
        engine::logLine("The driver stops waiting for {}, busy for {:.1f} s, for {:.1f} s of which nothing moved",
                        activity.what, std::chrono::duration<double>(now - began).count(), patience.count());
        break;
      }
      std::this_thread::sleep_for(pollPause);
    }
  }
}

// Milliseconds to seconds: "20" gives 0.02. Text that is no number gives 0 and a negative one is
// raised to 0, which step takes as telling nothing.
double framesToTellOver() {
  const char* milliseconds = std::getenv("STORMRANK_FRAMES_OVER_MS");
  return milliseconds ? std::max(std::atof(milliseconds), 0.0) / 1e3 : 0;
}

bool picturesReadToTell() {
  const char* tell = std::getenv("STORMRANK_PICTURES_READ");
  return tell && *tell && std::string_view(tell) != "0";
}

// Reads made before this call are passed over, as the mark starts at the present length of the
// list. The stream is kept by address and must outlive its use here.
void Driver::tellPicturesRead(std::ostream& out) {
  picturesReadOut_ = &out;
  engine::textureCache().keepNamesReadInPlace();
  picturesReadTold_ = engine::textureCache().namesReadInPlace().size();
}

// The mark is the number of names already dealt with: at 3 of 5 names, those at index 3 and 4 are
// told and the mark moves to 5. With `tell` false only the mark moves, which is how captures leave
// their reads out.
void Driver::tellPicturesReadSince(bool tell) {
  if (!picturesReadOut_) return;
  const std::vector<std::string>& names = engine::textureCache().namesReadInPlace();
  if (tell && picturesReadTold_ < names.size()) {
    const std::string shown = screenOnShow();
    // Brings the log's pending lines out before these, so that the two stay in order.
    engine::flushLog();
    for (std::size_t index = picturesReadTold_; index < names.size(); ++index) {
      *picturesReadOut_ << fmt::format("picture file read on the main thread: {}, at {}{}{}\n", names[index], place_,
                                       place_.empty() ? "" : ", ", shown);
    }
    picturesReadOut_->flush();
  }
  picturesReadTold_ = names.size();
}

void Driver::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Before the frame, so that it sees the results of all work that was not given up as stuck.
    settle();
    // On the main thread's processor clock where it is counted, else on the wall's.
    const bool threadTime = engine::DriverClock::countsThreadTime();
    // Start, end and the driver's total must come from the same clock, or the subtraction below
    // would mix processor time with wall time.
    const auto now = [threadTime] {
      return threadTime ? engine::DriverClock::threadNow() : std::chrono::steady_clock::now().time_since_epoch();
    };
    const auto driverSoFar = [threadTime] {
      return threadTime ? engine::DriverClock::threadTotal() : engine::DriverClock::total();
    };
    const auto driverBefore = driverSoFar();
    const auto began = std::chrono::steady_clock::now();
    const auto start = now();
    director().step();
    // The step's time less what the GL driver's total grew by during it: 9 ms with 5 ms in the
    // driver leaves 4 ms.
    const double ownWork = std::chrono::duration<double>(now() - start - (driverSoFar() - driverBefore)).count();
    if (toldOver_ > 0 && ownWork > toldOver_) {
      // The steady clock's window picks this frame's samples out of a profile taken on that clock.
      const auto seconds = [](auto time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); };
      engine::logLine("frame of {:.2f} ms of own work at {}{}{} (steady clock {:.6f} to {:.6f} s)", ownWork * 1e3,
                      place_, place_.empty() ? "" : ", ", screenOnShow(), seconds(began),
                      seconds(std::chrono::steady_clock::now()));
    }
    // After the step, so that the screen named is the one that the frame led to.
    tellPicturesReadSince();
    if (ownWork > longestOwnWork_) {
      longestOwnWork_ = ownWork;
      longestOwnWorkPlace_ = screenOnShow();
      if (!place_.empty()) longestOwnWorkPlace_ = fmt::format("{}, {}", place_, longestOwnWorkPlace_);
    }
    // Runs after the measurement, which keeps the window's drawing out of the frame's own work.
    if (show_) show_();
    for (const Watcher& watcher : watchers_) {
      if (watcher.stepped) watcher.stepped();
    }
  }
  // Once more after the last frame, so that the caller looks at a game whose background work has
  // come to rest. With 0 frames this is all that happens.
  settle();
}

void Driver::wait(double seconds) { step(framesIn(seconds)); }

// The condition is tested before the first frame and again after the last. With two frames to
// spend, that is three tests and two steps, and a condition that already holds costs no frame.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
  for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    step();
  }
  return true;
}

// The outcome is dropped: after the default patience, the caller goes on even if the change has
// not finished.
void Driver::finishSceneChange() {
  waitUntil([] { return !director().isFading() && !director().pendingScene(); });
}

bool Driver::finishLoading() {
  // All three must be over at the same moment, since the loading scene can end in a further scene
  // that is still pending or fading in.
  return waitUntil([] { return !LoadScene::isLoading() && !director().isFading() && !director().pendingScene(); });
}

// The scene change is finished first, as it may take frames of its own, and the touch is meant for
// the scene after it.
void Driver::press(Point at) {
  finishSceneChange();
  finger_ = at;
  touchDispatcher().touchBegan(finger, at);
  step();
}

void Driver::moveTo(Point to, double seconds) {
  const Point from = finger_;
  const int frames = std::max(framesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    // Each position is worked out from the start, and the last is `to` itself, so rounding does
    // not add up. From 0 to 100 in four frames the finger is at 25, 50, 75 and 100. Even a time of
    // 0 takes one frame.
    finger_ = frame == frames ? to : from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
    touchDispatcher().touchMoved(finger, finger_);
    step();
  }
}

void Driver::release() {
  // Watchers are told before the touch ends, because the lift may change the very screen they want
  // to see.
  for (const Watcher& watcher : watchers_) {
    if (watcher.lifting) watcher.lifting(finger_);
  }
  touchDispatcher().touchEnded(finger, finger_);
  step();
}

void Driver::tap(Point at) {
  press(at);
  release();
}

void Driver::drag(Point from, Point to) {
  press(from);
  moveTo(to);
  // Moves that go nowhere, frame after frame, bring the finger's speed down to nothing before it
  // lifts.
  moveTo(to, restBeforeLifting);
  release();
}

bool Driver::type(std::string_view text) {
  auto& keyboard = engine::keyboard();
  if (!keyboard.isOpen()) return false;
  while (!text.empty()) {
    // The length of the next run without control characters, at least 1 and at most what is left.
    // "ab\ncd" goes in as "ab", then the return key, then "cd": the search gives 2, then 0 raised
    // to 1, then no match, which is cut to 2.
    const std::size_t length = std::clamp<std::size_t>(text.find_first_of("\n\b"), 1, text.size());
    if (text[0] == '\n') {
      keyboard.confirm();
    } else if (text[0] == '\b') {
      keyboard.backspace();
    } else {
      keyboard.type(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  // The whole text falls into a single frame.
  step();
  return true;
}

std::optional<engine::Image> Driver::capture(float scale) {
  // With a window, its context is used and the offscreen one is not even made.
  if (!show_ && !engine::service<OffscreenContext>().gl.ok()) return std::nullopt;
  // The order matters: reads by earlier frames are told first, the capture's own are counted by
  // the difference, and the mark is then moved past them in silence.
  tellPicturesReadSince();
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();
  engine::Image image = engine::renderer().captureFrame(scale);
  picturesReadByCaptures_ += engine::textureCache().filesReadInPlace() - readBefore;
  tellPicturesReadSince(false);
  return image;
}

std::optional<engine::Image> Driver::capture(float scale, std::span<const engine::Rect> parts) {
  if (!show_ && !engine::service<OffscreenContext>().gl.ok()) return std::nullopt;
  tellPicturesReadSince();
  // The same bookkeeping as for a whole frame, as drawing only parts can read files too.
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();
  engine::Image image = engine::renderer().captureFrame(scale, parts);
  picturesReadByCaptures_ += engine::textureCache().filesReadInPlace() - readBefore;
  tellPicturesReadSince(false);
  return image;
}

// False both without a GL context and when the file cannot be written.
bool Driver::screenshot(const std::string& path) {
  const auto image = capture();
  return image && engine::writePng(*image, path);
}

}  // namespace sandbox
