/*
 * Holds the drawing of currency, item picture and item name in one place, so that an offer looks
 * the same wherever it is listed.
 */
#include "screens/social/auction/auction_pieces.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/global_event.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "widgets/icons.h"

void showCurrency(Node* holder, int currency) { Utility::addIconWithin(holder, Utility::createItemIconEx(currency)); }

void showOfferIcon(UILayer& screen, std::string_view button, const ActivityItem& item) {
  Node* holder = screen.node(button);
  Utility::addChildInCenterPos(holder, Utility::createActivityItemIcon(item));
  // The tap handler copies the id, for `item` is only a reference and may be gone by the time of
  // the tap.
  if (Utility::getItemType(item.id) == ItemKind::Box && item.icon >= 1) {
    screen.onTap(button, [id = item.id] { GlobalEvent::showBoxInfo(id); });
  } else {
    screen.setEnabled(button, false);
  }
}

std::string offerName(const ActivityItem& item) {
  // `nid` names the item when it is at least 1; with `nid` 0 the name comes from `id`.
  return fmt::format("{} x{}", Utility::getItemName(item.nid >= 1 ? item.nid : item.id), item.qty);
}
