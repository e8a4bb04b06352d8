#pragma once

#include <span>
#include <string_view>

#include "client/items/info_popups.h"

class PreloadList;

/// The buttons of the detail views.
namespace detailButton {
inline constexpr std::string_view window = "ui_2window/ui4-button.png", evolved = "public/pop_button2.png",
                                  side = "zhuanhuan/z-button1.png", buy = "ui_bag/button-3.png";
}
/// The currencies of a shop's card.
inline constexpr std::string_view diamondPrice = "shop/zuan-icon.png", goldPrice = "fight-UI/coin-1.png";

/// What every item's details draw, whatever the item: the window, its buttons, the name plate, the gem sockets and the
/// panel of what is worn beside it. For the loader of a screen that opens them, which it does on a tap.
void preloadItemDetails(PreloadList& list);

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
