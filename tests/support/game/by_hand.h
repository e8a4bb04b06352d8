#pragma once

#include <string_view>

#include "tests/support/game/game.h"

/// The veteran, for the tests of a screen that is worked by touch.
class ByHand : public SignedIn {
 protected:
  using SignedIn::SignedIn;

  // Each waits for the server's answer.
  void press(const Target& target) {
    tap(target);
    frames(3);
    settle();
  }
  void carry(const Target& from, const Target& to) {
    drag(from, to);
    settle();
  }
  void agree() {
    confirm();
    settle();
  }

  std::size_t sent(std::string_view command) { return server.received(command).size(); }
};
