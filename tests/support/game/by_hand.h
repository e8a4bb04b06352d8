#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "sandbox/host/driver/inspector.h"
#include "tests/support/game/game.h"
#include "ui/prompt/pop_menu_layer.h"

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

  /// Watches the fight that was just asked for to its end, and closes its result. False, after a failure, when no
  /// fight begins or it does not end.
  bool fightThrough(std::source_location caller = std::source_location::current());

  // A person's menu, by the words of its entries.
  static std::string button(std::string_view key) { return word("btnWord.plist", key); }
  static std::vector<std::string> menu() {
    std::vector<std::string> entries;
    if (auto* shownMenu = shown<PopMenuLayer>()) {
      for (Label* label : sandbox::allShown<Label>(shownMenu)) entries.push_back(label->text());
    }
    return entries;
  }
  void choose(std::string_view key) {
    const std::string text = button(key);
    for (Label* label : sandbox::allShown<Label>(shown<PopMenuLayer>())) {
      if (label->text() == text) return press(label);
    }
    ADD_FAILURE() << "no entry " << key;
  }
};
