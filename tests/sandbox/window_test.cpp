/*
 * Drives a real sandbox window on a private Xvfb server and checks what reaches an engine layer
 * from it. The fixture starts the server, opens the window on it and pumps events, frames and
 * presents until a condition holds. One test sends input from outside through xdotool; the other
 * pushes SDL events straight into the queue. In both, a layer holding the keyboard writes down
 * what arrives, with erase and return as markers in the text.
 */
#include "sandbox/host/device/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/engine/base/service.h"
#include "platform/engine/scene/layer.h"
#include "platform/engine/text/keyboard.h"
#include "tests/support/engine/running_scene.h"

namespace {

using namespace std::chrono_literals;
using engine::Point;

/// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number and writes it with a newline to the pipe once it is ready, so
  // the read below also waits for startup. The parent's write end must be closed first, or a
  // server that dies early would leave the read blocked instead of at end of file.
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    std::vector<std::string> words{"Xvfb",    "-noreset", "-displayfd", std::to_string(ends[1]),
                                   "-screen", "0",        "1280x800x24"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, arguments.data(), environ) != 0) server_ = 0;
    close(ends[1]);

    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
  }

  ~VirtualDisplay() {
    if (server_ != 0 && kill(server_, SIGTERM) == 0) waitpid(server_, nullptr, 0);
    unsetenv("DISPLAY");
  }

 private:
  // Zero means that no server runs. The destructor must check it, since kill with pid 0 signals
  // the test's own process group.
  pid_t server_ = 0;
};

/// Takes the keyboard when it is tapped, and notes everything.
class Notepad : public engine::Layer, public engine::KeyboardClient {
 public:
  Notepad() { listenToTouches(); }

  std::optional<Point> tapped;
  std::string typed;

 private:
  engine::TouchReach reachOf(const engine::Touch&) const override { return {.claims = true}; }
  void onTouchEnded(const engine::Touch& touch) override {
    tapped = touch.location;
    engine::keyboard().attach(*this, life());
  }
  void keyboardTyped(std::string_view text) override { typed += text; }
  void keyboardErased() override { typed += "<erase>"; }
  void keyboardConfirmed() override { typed += "<return>"; }
  void keyboardLeft() override {}
};

class RealWindow : public RunningScene {
 protected:
  ~RealWindow() override { engine::shutDownServices(); }

  // A failed assertion here returns from this helper only, not from the test that called it.
  static void xdotool(std::string_view commands) {
    const auto line = fmt::format("xdotool search --sync --name WindowUnderTest {}", commands);
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
  }

  bool runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      window->pumpEvents();
      frames(1);
      window->present();
    }
    return condition();
  }

  // Declared before the window so that DISPLAY is set when the window opens, and the server
  // outlives the window on destruction.
  VirtualDisplay display;
  std::unique_ptr<sandbox::Window> window = sandbox::Window::open("WindowUnderTest", {960, 640});
};

TEST_F(RealWindow, TakesAClickAndTypedTextAfterAResize) {
  ASSERT_TRUE(window);
  engine::director().setDesignSize({960, 640});
  auto& notepad = add<Notepad>();

  xdotool("windowsize %1 480 320 windowfocus %1");
  ASSERT_TRUE(runUntil([] { return engine::director().frameSize() == engine::Size{480, 320}; }));

  xdotool("mousemove --window %1 100 20 click --window 0 1");
  ASSERT_TRUE(runUntil([&] { return notepad.tapped.has_value(); }));
  // The frame is half the design size, so (100, 20) becomes (200, 40) from the top; y counts
  // upwards, giving 640 - 40 = 600.
  EXPECT_EQ(notepad.tapped, (Point{200, 600}));

  xdotool("key --window 0 H i BackSpace o Return");
  EXPECT_TRUE(runUntil([&] { return notepad.typed.ends_with("<return>"); }));
  EXPECT_EQ(notepad.typed, "Hi<erase>o<return>");
}

// The virtual display has neither an input method nor a window manager, so their events are put in by hand.
TEST_F(RealWindow, LeavesKeysToAnInputMethodAndReportsMinimisingOnce) {
  ASSERT_TRUE(window);
  auto& notepad = add<Notepad>();
  engine::keyboard().attach(notepad, notepad.life());
  std::vector<bool> changes;
  window->onMinimised = [&](bool minimised) { changes.push_back(minimised); };
  window->pumpEvents();

  const SDL_Event erase{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}};
  const SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  const SDL_Event restore{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
  const SDL_Event compose{.edit = {.type = SDL_TEXTEDITING, .text = "long"}};
  const SDL_Event commit{.text = {.type = SDL_TEXTINPUT, .text = "龙"}};
  // The first erase falls within the composition and is dropped; the second follows the commit and
  // arrives. Only the minimise and the first restore after it change the state.
  for (SDL_Event event : {compose, erase, commit, erase, restore, minimise, restore, restore}) SDL_PushEvent(&event);
  window->pumpEvents();

  EXPECT_EQ(notepad.typed, "龙<erase>");
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

}  // namespace
