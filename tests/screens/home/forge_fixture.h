#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "screens/home/forge/forge_new_layer.h"
#include "tests/screens/home/item_screen_fixture.h"

/// The veteran before the forge. He wears a weapon at reinforce level 6 with a gem in its first slot and an open
/// second.
class ForgeTest : public ItemScreenTest {
 protected:
  static constexpr const char* weaponSlot = "btn_equIcon1";
  static constexpr const char* armourSlot = "btn_equIcon4";

  /// Opens the forge on the bag list, with these items in place of the veteran's own.
  void openWithBag(std::string_view items) {
    open(LayerId::Forge);
    setBag(items);
    press("btn_bag");
  }
  void setBag(std::string_view items) { receive("equ.enterforge", fmt::format(R"({{"list": [{}]}})", items)); }

  /// For a button that opens a dialog, which takes a while to grow.
  void pressAndWait(const Target& target) {
    press(target);
    wait(0.6);
  }

  static bool isEnabled(std::string_view button) {
    return shown<ForgeNewLayer>()->getTouch(nodeNamed(button))->getIsEnabled();
  }
  template <class... Values>
  static std::string question(std::string_view key, const Values&... values) {
    return word("confirmWord.plist", key, values...);
  }
  static std::string warning(std::string_view key) { return word("warningWord.plist", key); }
};
