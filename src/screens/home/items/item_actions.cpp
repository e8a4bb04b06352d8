/*
 * Opens the detail popups of the player's items and gives their buttons something to do. The two
 * functions with buttons look the item up by position, build the popup, then fill its buttons from
 * ItemActions. The call-backs keep a HeldItem rather than the item itself, so a tap looks in the
 * bag again and acts on the position found then.
 */
#include "screens/home/items/item_actions.h"

#include <functional>
#include <utility>

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item_rules.h"
#include "client/player/offers.h"
#include "core/config/equipment.h"
#include "screens/home/items/item_drag.h"
#include "ui/prompt/prompts.h"

namespace {

// Sent where a take-off request has room for a bag position, since no cell has been chosen.
constexpr int anyBagPosition = -1;

/// Makes the call-backs of one item's buttons.
class ItemActions {
 public:
  ItemActions(Node& screen, const EmhItem& item) : screen_(screen), item_(item), position_(item.iPos) {}

  Callback handleLoadEquip(int set) const {
    return act([set](int position) { BagRequests::sendEquEquip(position, set); });
  }
  Callback handleUnLoadEquip() const {
    return act([](int position) { BagRequests::sendEquUnequip1(position, anyBagPosition); });
  }
  Callback handleSellItem() const { return act(GlobalEvent::sellItemConfrim); }
  Callback handleDropItem() const { return ask("confirm_drop", 0, act(BagRequests::sendItemSell)); }
  Callback handleShowItem() const {
    return ask("confirm_showitem", g_equ_iPriceShowItem, act(ChatRequests::sendSystemShowItem));
  }
  Callback handleUseItem(int requestPage) const {
    const Callback use = act([requestPage](int position) { BagRequests::sendItemUse(position, requestPage); });
    // The question is picked when the popup is built, not on the tap. An empty key means that the
    // item is used without asking.
    const std::string_view question = Utility::useItemConfirmWordKey(position_);
    return question.empty() ? use : ask(question, 0, use);
  }

 private:
  Callback act(std::function<void(int position)> action) const {
    // The held item and the action are copied into the call-back, which must outlive this object:
    // ItemActions is a local of the function that opens the popup.
    return {screen_, [item = item_, action = std::move(action)] {
              if (const ItemRef current = item.get()) action(current->iPos);
            }};
  }
  Callback ask(std::string_view key, int number, Callback onConfirm) const {
    // The item is checked twice: here before the question opens, and again inside `onConfirm`,
    // since it may leave while the question stands. The capture copies only the view of `key`, so
    // its characters must live as long as the button.
    return act([=](int) { Utility::confirmPrice(key, onConfirm, number); });
  }

  Node& screen_;
  HeldItem item_;
  int position_;
};

void bindButtons(InfoPopup& popup, Callback left, Callback centre, Callback right) {
  popup.setBtnLeftCallFunc(std::move(left), true);
  // DropShow and the worn item pass an empty centre, which leaves that button unbound.
  if (centre) popup.setBtnCenterCallFunc(std::move(centre), true);
  popup.setBtnRightCallFunc(std::move(right), true);
}

}  // namespace

void showBagItemDetails(Node& screen, int position, BagItemContext context) {
  const ItemRef item = client().bag.getItemByPos(position);
  const ItemButtons buttons = Utility::getInfoTypeInBag(item);
  InfoPopup* popup = Utility::createItemInfoLayer(
      &screen, item, {.buttons = buttons, .compare = true, .equipmentSet = context.set, .evolvedAttributes = true});
  // Must stay ahead of `*item`: an empty position gives no popup and a null item.
  if (!popup) return;

  const ItemActions actions(screen, *item);
  const Callback wear = actions.handleLoadEquip(context.set);
  const Callback drop = actions.handleDropItem();
  const Callback show = actions.handleShowItem();
  switch (buttons) {
    case ItemButtons::EquipSellShow: return bindButtons(*popup, wear, actions.handleSellItem(), show);
    case ItemButtons::EquipDropShow: return bindButtons(*popup, wear, drop, show);
    case ItemButtons::DropShow: return bindButtons(*popup, drop, {}, show);
    case ItemButtons::UseDropShow: return bindButtons(*popup, actions.handleUseItem(context.requestPage), drop, show);
    default: return;
  }
}

void showWornItemDetails(Node& screen, int position) {
  const ItemRef item = client().bag.getItemByPos(position);
  InfoPopup* popup =
      Utility::createItemInfoLayer(&screen, item, {.buttons = ItemButtons::UnloadShow, .evolvedAttributes = true});
  if (!popup) return;
  const ItemActions actions(screen, *item);
  bindButtons(*popup, actions.handleUnLoadEquip(), {}, actions.handleShowItem());
}

void showPlainItemDetails(Node& screen, int position) {
  Utility::createItemInfoLayer(&screen, client().bag.getItemByPos(position));
}
