#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/base/geometry.h"

struct SDL_KeyboardEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace sandbox {

/// The desktop's stand-in for the phone's screen: a window with a GL context, in which the mouse is a finger and the
/// keyboard is the on-screen one. It must outlive the renderer.
class Window {
 public:
  /// Whether this session has a display to open a window on.
  static bool hasDisplay();
  /// Null, with a log line, when it cannot.
  static std::unique_ptr<Window> open(std::string_view title, engine::Size size);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Called with true when the window is minimised, and with false when it comes back.
  std::function<void(bool minimised)> onMinimised;

  /// Hands what the player did since the last call to the engine.
  void pumpEvents();
  /// Draws the frame and shows it.
  void present();

  engine::Size pixelSize() const;
  bool closeRequested() const { return closeRequested_; }

 private:
  Window() = default;

  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void handle(const SDL_KeyboardEvent& event);
  void setMinimised(bool minimised);
  void followKeyboard();
  engine::Point toWorld(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool minimised_ = false;
  bool closeRequested_ = false;
  bool composing_ = false;  // an input method is putting a character together, and the keys are its own
};

}  // namespace sandbox
