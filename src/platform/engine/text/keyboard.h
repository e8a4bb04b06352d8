#pragma once

#include <string_view>

#include "platform/engine/base/object.h"

namespace engine {

/// What the keyboard can be attached to.
class KeyboardClient {
 public:
  virtual void keyboardTyped(std::string_view text) = 0;
  virtual void keyboardErased() = 0;
  virtual void keyboardConfirmed() = 0;
  /// The keyboard was closed, or went to another client.
  virtual void keyboardLeft() = 0;

 protected:
  ~KeyboardClient() = default;
};

/// Takes the host's typing to the one client that has the keyboard. Without one, typing goes nowhere.
class Keyboard {
 public:
  // The host's side.

  /// UTF-8, of any length; control characters and malformed bytes are left out.
  void type(std::string_view text);
  void backspace();
  /// The return key.
  void confirm();
  /// Closes the keyboard without confirming.
  void dismiss();
  /// Whether somebody waits for text, and so whether the host should have its keyboard or input method up.
  bool isOpen() const { return client() != nullptr; }

  // The clients' side.

  /// The client loses the keyboard, without notice, when `life` ends.
  void attach(KeyboardClient& client, Life life);
  /// Does nothing unless that client has the keyboard.
  void detach(const KeyboardClient& client);
  bool isAttachedTo(const KeyboardClient& client) const { return this->client() == &client; }

 private:
  KeyboardClient* client() const { return clientLife_.alive() ? client_ : nullptr; }

  KeyboardClient* client_ = nullptr;
  Life clientLife_;
};

Keyboard& keyboard();

}  // namespace engine
