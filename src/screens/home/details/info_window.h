#pragma once

#include <span>
#include <string_view>

#include "client/items/info_popups.h"

/// The window in which an item, a glyph, an amulet or a soul is described, with a row of buttons along its bottom. A
/// touch outside closes it.
class InfoWindow : public InfoPopup {
 protected:
  struct Button {
    Slot slot;
    std::string_view wordKey;
    std::string_view wordFile = "btnWord.plist";
  };

  bool initWindow();
  /// From left to right, centred. Each is named by its word's key.
  void addButtons(std::span<const Button> buttons);
  /// Call it once the window is in its place.
  void dimBackground();
};
