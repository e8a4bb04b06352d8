#pragma once

#include <string_view>

#include "client/items/info_popups.h"
#include "platform/engine/drawable/sprite.h"
#include "tests/support/game/by_hand.h"
#include "widgets/item_cells.h"

/// The veteran on a screen that shows items. Details open as a bare row of buttons, "left", "centre", "right" and
/// "resolve": these tests are about what the opener binds to them.
class ItemScreenTest : public ByHand {
 protected:
  class Details : public InfoPopup {
   public:
    Details() {
      setButton(Slot::Left, addButton("left", 0));
      setButton(Slot::Center, addButton("centre", 1));
      setButton(Slot::Right, addButton("right", 2));
      addTouchRect(addButton("resolve", 3));
    }
    void setBtnResolve(Callback handler) override { onTap("resolve", thenClose(handler)); }

   private:
    Node* addButton(std::string_view name, int column) {
      Node* button = addChild(make<Sprite>());
      button->setSize({60, 60});
      button->setPosition(100 + 80 * column, -100);
      nameNode(name, button);
      return button;
    }
  };

  ItemScreenTest() {
    infoPopupFactories().item = [this](Node& parent, ItemRef, const ItemInfoOptions& options) {
      detailsOptions = options;
      return parent.addChild(make<Details>(), 100);
    };
    infoPopupFactories().amulet = [](const Amulet&, bool) { return make<Details>(); };
    infoPopupFactories().glyph = [](const Glyph&) { return make<Details>(); };
  }

  ItemInfoOptions detailsOptions;

  static bool holdsIcon(std::string_view cell) {
    const Node* icon = nodeNamed(cell)->childByTag(cellIconTag);
    return icon && icon->visible();
  }
};
