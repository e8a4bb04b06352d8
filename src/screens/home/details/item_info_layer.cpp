/*
 * Opens an item's details as a pop-up in the middle of the screen. The window is made and added to
 * its parent first, then laid out: buttons, description, the worn counterpart if one is wanted,
 * and lastly position and shade. That order matters, since the position is worked out in the
 * parent's coordinates and the shade in the window's.
 */
#include "screens/home/details/item_info_layer.h"

#include "client/items/item.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "screens/home/details/comparison.h"
#include "screens/home/details/item_info_content_layer.h"
#include "ui/router/router.h"

ItemInfoLayer* ItemInfoLayer::layerWithItem(Node& parent, ItemRef item, const ItemInfoOptions& options) {
  constexpr int z = 100;
  ItemInfoLayer* popup = parent.addChild(createScreen<ItemInfoLayer>(std::move(item)), z);
  if (popup) popup->layOut(options);
  return popup;
}

// A style without a row of its own, such as `PriceOnly`, gets no buttons.
std::vector<InfoWindow::Button> ItemInfoLayer::buttonsOf(ItemButtons style) {
  constexpr Button show{Slot::Right, "btn_show"};
  switch (style) {
    case ItemButtons::EquipSellShow: return {{Slot::Left, "btn_equ"}, {Slot::Center, "btn_sell"}, show};
    case ItemButtons::EquipDropShow: return {{Slot::Left, "btn_equ"}, {Slot::Center, "btn_drop"}, show};
    case ItemButtons::UseDropShow: return {{Slot::Left, "btn_use"}, {Slot::Center, "btn_drop"}, show};
    case ItemButtons::DropShow: return {{Slot::Left, "btn_drop"}, show};
    case ItemButtons::UseShow: return {{Slot::Left, "btn_use"}, show};
    case ItemButtons::UnloadShow: return {{Slot::Left, "btn_unload"}, show};
    case ItemButtons::Sell: return {{Slot::Left, "btn_sell"}};
    case ItemButtons::Buy: return {{Slot::Left, "btn_buy"}};
    default: return {};
  }
}

void ItemInfoLayer::layOut(const ItemInfoOptions& options) {
  addButtons(buttonsOf(options.buttons));
  ItemInfoContentLayer* description = addDescription(options);
  description->setBtnCoatEvoAttr([this] { handleCoatEvoAttr(); });

  // Null as well when the comparison is wanted but nothing is worn in that place; the window is
  // then centred alone.
  const ItemRef worn = options.compare ? wornCounterpart(*item_, options.equipmentSet) : nullptr;
  if (worn) addChild(createBodyEquInfoLayer(*worn))->setPosition(width() - 5, description->y() - 16);

  const int middleX = Utility::getScreenWidth() / 2;
  const int middleY = Utility::getScreenHeight() / 2;
  // The window is placed by its top left corner. On a screen 1000 wide, a window of 400 stands at
  // 300 when alone. With a panel beside it, it stands at 100, so that its right edge meets the
  // middle and the panel fills the other half.
  setPosition(parent()->toLocal({middleX - (worn ? width() : width() / 2), middleY + height() / 2}));
  dimBackground();
}

ItemInfoContentLayer* ItemInfoLayer::addDescription(const ItemInfoOptions& options) {
  const ItemButtons buttons = options.buttons;
  // The price shows wherever selling is offered, and also for the style that has a price but no
  // button.
  const DescriptionOptions wanted{.sellPrice = buttons == ItemButtons::EquipSellShow || buttons == ItemButtons::Sell ||
                                               buttons == ItemButtons::PriceOnly,
                                  .reputationView = options.reputationView,
                                  .evolvedAttributesButton = options.evolvedAttributes};

  // The layout's own node gives the description its size and its place, so a change to the layout
  // needs none here.
  const Node* window = node("scroll_bg");
  auto description = ItemInfoContentLayer::layerWithItem(*item_, window->size(), wanted);
  description->setPosition(Utility::getPositionInDesNode(this, window, anchor::bottomLeft));
  return addChild(std::move(description));
}

void ItemInfoLayer::handleCoatEvoAttr() {
  // The next pop-up is opened while this one still holds the item; closing comes last, and nothing
  // of this layer is used after it.
  openPopup(LayerId::CoatEvoAttr, PopupOpenStyle::Plain, item_);
  handleClose();
}
