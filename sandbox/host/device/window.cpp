/*
 * Opens a GL window through SDL and turns its mouse, keys and composed text into touches and
 * typing for the engine. Window::open builds everything in order and gives up as a whole if a step
 * fails. After that pumpEvents empties SDL's queue into the handle overloads, and present draws
 * and swaps a frame. Two flags carry state between events: one stops drawing while the window is
 * minimised, the other keeps keys from the game while an input method is composing.
 */
#include "sandbox/host/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/text/keyboard.h"

/// SDL never shuts the session bus down, which is not our leak. Only a sanitizer build calls this.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace sandbox {
namespace {

// One id for press, move and lift, so that the engine sees them as one touch.
constexpr int mouseFinger = 0;

/// The GL drivers that SDL loads are unloaded again at exit, after which a leak report can no longer name them and
/// its suppressions miss. Keeping every loaded library in memory costs nothing to a process that is ending anyway.
void keepLibrariesLoaded() {
  // RTLD_NOLOAD makes dlopen find only what is already in memory, and RTLD_NODELETE marks it to
  // stay there even after its last dlclose. The main program is listed with an empty name and is
  // passed over. Returning 0 lets the walk go on to the next library.
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// SDL allocates the text, so it has to go back through SDL_free. It enters the keyboard in one
// piece, as typed text does.
void pasteClipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) engine::keyboard().type(text.get());
}

}  // namespace

// Looks at the environment only and connects to nothing, so open can still fail after this says
// true.
bool Window::hasDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::open(std::string_view title, engine::Size size) {
  // Without this, a missing display quietly gives a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // Makes SDL get its context on X11 through EGL instead of GLX. Like the driver hint above, it
  // has to be set before the video subsystem starts.
  SDL_SetHint("SDL_VIDEO_X11_FORCE_EGL", "1");
  // The click that brings the window to the front also arrives as a mouse press, so it counts as a
  // touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

  // Made before anything can fail, so that on every early return the destructor takes down
  // whatever exists by then. The constructor is private, which rules out std::make_unique.
  std::unique_ptr<Window> self(new Window);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    self->window_ = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(size.width), static_cast<int>(size.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (self->window_) self->context_ = SDL_GL_CreateContext(self->window_);
  // One check covers three failures: without video there is no window, and without a window no
  // context, so the SDL error is still that of the step that failed.
  if (!self->context_) {
    engine::logLine("window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  // Only after the context exists, since the GL drivers have been loaded by then.
  keepLibrariesLoaded();
  return self;
}

// In reverse order of creation; the null checks serve a window that open gave up halfway.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The keyboard is followed after the events, because a touch among them may have opened or closed
// it.
void Window::pumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  followKeyboard();
}

// While minimised there is neither a draw nor a swap, so a caller's loop is not held back by the
// display's refresh here.
void Window::present() {
  if (minimised_) return;
  engine::renderer().drawFrame();
  SDL_GL_SwapWindow(window_);
}

engine::Size Window::pixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::handle(const SDL_Event& event) {
  auto& touches = engine::touchDispatcher();
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        touches.touchBegan(mouseFinger, toWorld(event.button.x, event.button.y));
      break;
    // A mouse moves without a button held, a finger does not: only motion with the left button
    // down is passed on.
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        touches.touchMoved(mouseFinger, toWorld(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        touches.touchEnded(mouseFinger, toWorld(event.button.x, event.button.y));
      break;
    // While a character is being composed, Return or Backspace belongs to the input method; passed
    // on, it would also confirm or erase in the game.
    case SDL_KEYDOWN:
      if (!composing_) handle(event.key);
      break;
    case SDL_TEXTEDITING: composing_ = event.edit.text[0] != '\0'; break;
    case SDL_TEXTINPUT:
      composing_ = false;
      engine::keyboard().type(event.text.text);
      break;
  }
}

void Window::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    // The size is asked for again in pixels, because the event carries it in window units, which
    // differ on a high-density display.
    case SDL_WINDOWEVENT_SIZE_CHANGED: engine::director().setFrameSize(pixelSize()); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
  }
}

// Only keys that produce no text. Letters arrive as SDL_TEXTINPUT, and typing them here too would
// double them.
void Window::handle(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_BACKSPACE: engine::keyboard().backspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: engine::keyboard().confirm(); break;
    case SDLK_ESCAPE: engine::keyboard().dismiss(); break;
    case SDLK_v:
      if (event.keysym.mod & KMOD_CTRL) pasteClipboard();
      break;
  }
}

// Calls back only on a change: maximising a window that was not minimised goes from false to false
// and tells nobody.
void Window::setMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) != minimised && onMinimised) onMinimised(minimised);
}

// Starts or stops SDL's text input only when it differs from the engine's keyboard. A composition
// under way does not survive the switch, so its flag is cleared, or later keys would be swallowed.
void Window::followKeyboard() {
  const bool wanted = engine::keyboard().isOpen();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  composing_ = false;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Mouse positions are in window units, the director's frame in pixels. In a window 800 units wide
// with 1600 pixels, the ratio is 2, and a click at 100, 50 becomes 200, 100 before it is turned
// into world space. The lower bound of 1 avoids a division by zero.
engine::Point Window::toWorld(int x, int y) const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  const float pixelsPerUnit = pixelSize().width / static_cast<float>(std::max(width, 1));
  return engine::director().frameToWorld(engine::Point{static_cast<float>(x), static_cast<float>(y)} * pixelsPerUnit);
}

}  // namespace sandbox
