/*
 * Gives the forge's tabs their common ground: finding the selected item, showing it in the target
 * slot and carrying it through a question to the player. The selection stores a position and not
 * an item, so each call asks the bag afresh and may get null.
 */
#include "screens/home/forge/forge_tab.h"

#include <utility>

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/node_geometry.h"
#include "screens/home/items/item_actions.h"
#include "screens/home/items/item_drag.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"

namespace {

constexpr Color nameColor{253, 171, 42};

}  // namespace

ItemRef ForgeSelection::item() const { return position ? client().bag.getItemByPos(*position) : nullptr; }

// A selected item that this tab doesn't accept counts as none, so a tab never draws or works on
// another tab's kind of item.
ItemRef ForgeTab::item() const {
  ItemRef selected = selection_.item();
  return selected && accepts(*selected) ? selected : nullptr;
}

void ForgeTab::showDetails(int position) const {
  if (position::isWorn(position)) return showWornItemDetails(screen, position);
  showBagItemDetails(screen, position, {.set = selection_.shownSet});
}

// Without an item the callback is empty. Otherwise the item is held and looked up again when the
// answer comes, and `work` gets the position it has then, or isn't run if the item is gone.
Callback ForgeTab::onItem(std::function<void(int)> work) const {
  const ItemRef selected = item();
  if (!selected) return {};
  return {screen, [held = HeldItem(*selected), work = std::move(work)] {
            if (const ItemRef current = held.get()) work(current->iPos);
          }};
}

Label* ForgeTab::drawTarget() const {
  const ItemRef shown = item();
  // A worn item is drawn with the set it belongs to, even after the player has turned the list to
  // another set. A bag item has no set of its own and takes the shown one.
  const int set = shown && position::isWorn(shown->iPos) ? position::setOf(shown->iPos) : selection_.shownSet;
  Utility::createItemIconInBag(targetSlot(), shown, {.setIndex = set});

  Node* nameHolder = screen.node(target_.name);
  nameHolder->removeAllChildren();
  if (!shown) return nullptr;
  return Utility::addChildInCenterPos(nameHolder, piece::text(shown->sName, piece::textSize, nameColor));
}

void ForgeTab::setUsable(std::string_view button, bool usable) const { screen.setEnabledTinted(button, usable); }
