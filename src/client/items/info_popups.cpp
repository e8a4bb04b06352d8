/*
 * Opens the detail pop-ups of items, glyphs, amulets and souls through a table of factories, and
 * connects handlers to the three button slots of a pop-up. An item given by its id alone is shown
 * at once when the cache or its kind tells enough; otherwise the server may be asked for it.
 * Whatever opens an item's details goes through `createItemInfoLayer`, which remembers the last
 * pop-up and its parent.
 */
#include "client/items/info_popups.h"

#include <utility>

#include "client/client.h"
#include "client/items/item.h"
#include "client/items/item_info_requests.h"
#include "client/items/items.h"
#include "core/item_names.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"

void InfoPopup::hideButtons() {
  for (const Handle<Node>& button : buttons_) setVisible(button.get(), false);
}

// Must come before the slot's handler is set, because `bind` attaches the handler to whatever
// button the slot holds at that moment. Null empties the slot.
void InfoPopup::setButton(Slot slot, Node* button) {
  buttons_[static_cast<std::size_t>(slot)] = button;
  if (button) addTouchRect(button);
}

// Handler and closing run as one sequence, so the handler has returned before the pop-up closes.
// With an empty handler the tap does nothing, and the pop-up stays open.
TapHandler InfoPopup::thenClose(Callback handler) {
  return [this, handler = std::move(handler)] {
    if (handler) runAction(act::sequence(act::call(handler), act::call([this] { handleClose(); })));
  };
}

// Without `closeAfter` the handler itself is the tap handler, and closing the pop-up is left to
// it.
void InfoPopup::bind(Slot slot, Callback handler, bool closeAfter) {
  onTap(buttons_[static_cast<std::size_t>(slot)].get(), closeAfter ? thenClose(handler) : TapHandler(handler));
}

InfoPopupFactories& infoPopupFactories() { return engine::service<InfoPopupFactories>(); }

namespace Utility {
namespace {

template <class Factory, class... Arguments>
typename Factory::result_type build(std::string_view what, const Factory& factory, Arguments&&... arguments) {
  // Calling an empty `std::function` would throw, so a missing entry becomes a log line and a null
  // result.
  if (factory) return factory(std::forward<Arguments>(arguments)...);
  logLine("no pop-up for the details of {}", what);
  return nullptr;
}

/// What we know of an item without asking; null when that is too little to show.
std::shared_ptr<EmhItem> localDescription(int id) {
  // The cached item is shared, and the caller is about to write an id and a name, so it gets a
  // clone. For props and pets a blank record will do, since the caller fills in those two; the
  // other kinds need details from the server.
  if (const ItemRef cached = valueAt(model().items.itemCache, id)) return cached->clone();
  if (getItemType(id) == ItemKind::Prop) return std::make_shared<EmhProp>();
  if (getItemType(id) == ItemKind::Pet) return std::make_shared<EmhPet>();
  return nullptr;
}

/// The item's details that were opened last, and where.
struct ShownItem {
  // There is a single record, not one for each parent.
  Handle<Node> parent;
  Handle<InfoPopup> popup;
};

}  // namespace

// One item's details at a time on a screen: what is asked for again, as an item of the chat that is tapped twice before
// its answer comes, shows in place of what came first.
InfoPopup* createItemInfoLayer(Node* parent, ItemRef item, const ItemInfoOptions& options) {
  if (!parent) parent = engine::director().runningScene();
  if (!parent || !item) return nullptr;
  ShownItem& shown = engine::service<ShownItem>();
  // Closes the former pop-up only if it was opened on the same parent. One on another parent stays
  // open, and the record below then forgets it.
  if (shown.popup && shown.parent == parent) shown.popup->handleClose();
  InfoPopup* popup = build("an item", infoPopupFactories().item, *parent, std::move(item), options);
  // Stored even when the factory gave null; the next call then has nothing to close.
  shown = {parent, popup};
  return popup;
}

void preShowItemInfo(int id, Node* parent) {
  if (const auto item = localDescription(id)) {
    item->iItemId = id;
    // If the lookup finds no name, the one from the cached copy stays.
    if (std::string name = getItemName(id); !name.empty()) item->sName = std::move(name);
    // From here on the item is shared with the cache, so changes to it have to come before this
    // line.
    model().items.itemCache[id] = item;
    createItemInfoLayer(parent, item, {.reputationView = true});
    return;
  }
  // These three kinds cannot be described from an id, so this call opens nothing and only sends
  // the request. Ids of any other kind that get this far are ignored.
  const ItemKind kind = getItemType(id);
  if (kind == ItemKind::Equipment || kind == ItemKind::Coat || kind == ItemKind::Box)
    ItemInfoRequests::sendGetItemInfo(id);
}

Owned<InfoPopup> createItemShowCard(ItemRef item, const ItemInfoOptions& options) {
  return item ? build("an offer", infoPopupFactories().showCard, std::move(item), options) : nullptr;
}

Owned<InfoPopup> createGlyphInfoLayer(const Glyph& glyph) {
  return build("a glyph", infoPopupFactories().glyph, glyph);
}

Owned<InfoPopup> createAmuletInfoLayer(const Amulet& amulet, bool worn) {
  return build("an amulet", infoPopupFactories().amulet, amulet, worn);
}

Owned<InfoPopup> createSoulInfoLayer(const UserSoul& soul) { return build("a soul", infoPopupFactories().soul, soul); }

ItemButtons getInfoTypeInBag(const ItemRef& item) {
  // A null item counts as `None` and so gets no buttons.
  switch (item ? item->iKind : ItemKind::None) {
    case ItemKind::Equipment: return ItemButtons::EquipSellShow;
    case ItemKind::Prop: return ItemButtons::DropShow;
    case ItemKind::Coat:
    case ItemKind::Pet: return ItemButtons::EquipDropShow;
    case ItemKind::Box: return ItemButtons::UseDropShow;
    default: return ItemButtons::None;
  }
}

}  // namespace Utility
