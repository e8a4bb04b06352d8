#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/java_side.h"
#include "sandbox/host/driver/driver.h"
#include "sandbox/host/driver/inspector.h"
#include "tests/support/engine/temp_folder.h"
#include "ui/screen/create_screen.h"

/// A running scene in a window of 960 x 640, on the sample pack, a fresh writable folder, the Java stand-in and a
/// virtual clock. Nodes are meant by their layout's name, as `sandbox::named` finds them; one that is not shown fails
/// the test.
class Stage : public testing::Test {
 protected:
  /// A place on screen: a point of the world, a node, or a node's name.
  class Target {
   public:
    Target(Point world) : place_(world) {}
    Target(float x, float y) : place_(Point{x, y}) {}
    Target(const Node* node) : place_(node) {}
    Target(const char* name) : place_(name) {}
    Target(std::string name) : place_(std::move(name)) {}

    /// Nothing, after a test failure, when there is no such node.
    std::optional<Point> resolve() const;

   private:
    std::variant<Point, const Node*, std::string> place_;
  };

  Stage();
  ~Stage() override;

  /// Searched before the pack, so a test can write a layout or words of its own into it.
  TempFolder folder;
  sandbox::Driver driver;

  /// What a shutdown takes away: the folders, the Java stand-in and the virtual clock.
  void setUpDevice();

  static Scene& scene() { return *engine::director().runningScene(); }
  static sandbox::JavaSide& javaSide() { return sandbox::javaSide(); }

  /// Puts a node on the running scene and steps a frame.
  template <class T>
  T* show(Owned<T> node) {
    T* added = scene().addChild(std::move(node));
    frames(1);
    return added;
  }

  // Acting

  void tap(const Target& target);
  void drag(const Target& from, const Target& to);
  /// Into whatever has the keyboard; '\n' is the return key and '\b' erases.
  void type(std::string_view text);

  void frames(int count) { driver.step(count); }
  void wait(double seconds) { driver.wait(seconds); }
  /// Fails the test, and answers false, when the condition does not come true in time.
  bool waitUntil(const std::function<bool()>& condition, double seconds = sandbox::Driver::defaultPatience,
                 std::source_location caller = std::source_location::current());
  /// The clock's whole second, which the game's countdowns count in.
  static std::int64_t clockSecond() { return engine::wallClock().now(); }
  /// Steps to the first frame of the clock's next whole second, and answers that second. What a test does in the few
  /// frames after falls within it, however many frames the screens before took to take in their pictures.
  std::int64_t waitForNextSecond(std::source_location caller = std::source_location::current());
  /// Steps until the clock reads that whole second, or a later one: a minute of the clock, whatever frames came before.
  void waitUntilSecond(std::int64_t second, std::source_location caller = std::source_location::current());
  /// Steps until no picture under `root`, or on the scene, shown or not, is still on its way, as an icon that only a
  /// reply names: a frame takes in a share of the pictures decoded meanwhile, so one may come some frames after
  /// another.
  bool waitForPictures(Node* root = nullptr, std::source_location caller = std::source_location::current());
  /// Waits until a screen of that class is shown and can be touched; null, after a failure, when none comes.
  template <class T>
  T* waitFor(std::source_location caller = std::source_location::current()) {
    waitUntil([] { return shown<T>() != nullptr; }, sandbox::Driver::defaultPatience, caller);
    driver.finishSceneChange();
    return shown<T>();
  }

  // Looking

  /// The topmost visible node of that class; null when there is none.
  template <class T>
  static T* shown() {
    return sandbox::shown<T>();
  }
  /// The topmost node of that class, shown or not, as a screen that is built and waits to be shown; null when none.
  template <class T>
  static T* built(Node& root = scene()) {
    const std::vector<Node*> children = root.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (T* found = built<T>(**child)) return found;
    }
    return dynamic_cast<T*>(&root);
  }
  /// Runs frames, at most `most`, until a screen of that class is built, shown or not; null when none comes.
  template <class T>
  T* framesUntilBuilt(int most = 10) {
    T* found = built<T>();
    for (int frame = 0; frame < most && !found; ++frame, found = built<T>()) frames(1);
    return found;
  }
  static bool isShown(std::string_view name) { return sandbox::named(name) != nullptr; }
  /// Null, after a failure, when it is not shown.
  static Node* nodeNamed(std::string_view name);
  /// All that can be read in the node and under it, joined.
  static std::string textOf(std::string_view name);
  /// Every text on screen, or under `root`.
  static std::vector<std::string> texts(Node* root = nullptr) { return sandbox::visibleTexts(root); }

  // Prompts

  /// The text of the newest message box, of whatever kind; empty when none is open.
  static std::string shownWarning();
  /// The text of the newest banner; empty when none is showing.
  static std::string shownBanner();
  /// Taps the newest box's confirm button, and lets its call-back run.
  void confirm();
  /// Closes the newest box without confirming, unless confirming is all that it offers.
  void dismiss();
  /// Takes every box and banner away at once, between the rows of a table.
  static void clearPrompts();
  /// Whether the waiting overlay is up.
  static bool isWaiting();

  /// Saves a picture of the screen, to look at while working on it.
  void shot(const std::string& path);

 private:
  void answerPrompt(std::string_view button);
};
