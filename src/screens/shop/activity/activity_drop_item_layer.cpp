/*
 * Shows one row of a price-drop activity: an item, its current and next price, and how many more
 * people the next price needs. initLayer fills in the item and currency icons once; after that
 * refreshLayer swaps in newer details, and both end in refreshState, which sets the buttons and
 * labels from detail_.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/activity/activity_requests.h"
#include "client/player/player_queries.h"
#include "core/config/activities.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "screens/shop/activity/activity_kinds.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"

ActivityDropItemLayer::ActivityDropItemLayer() : ActivityItemLayer(RowKind{.type = activityType::priceDrop}) {}

bool ActivityDropItemLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityDropRow))) return false;
  onTap("btn_get", &ActivityDropItemLayer::handleGet);
  onTap("btn_drop", &ActivityDropItemLayer::handleDrop);
  return true;
}

void ActivityDropItemLayer::initLayer(const ActivityDetail& detail, int activityId) {
  detail_ = detail;
  activityId_ = activityId;
  // A line without items shows no picture and no name.
  if (!detail_.items.empty()) {
    const ActivityItem& item = detail_.items.front();
    addTouchableItem(*this, *node("btn_icon"), item, Utility::createActivityItemIcon(item));
    // An nid of 1 or more names the item; otherwise id does, so nid 0 with id 5 takes the name of
    // item 5.
    setText("lab_name", fmt::format("{} x{}", Utility::getItemName(item.nid >= 1 ? item.nid : item.id), item.qty));
  }
  for (const char* holder : {"layer_price_icon1", "layer_price_icon2"}) {
    Utility::addIconWithin(node(holder), Utility::createItemIconEx(detail_.currency));
  }
  refreshState();
}

void ActivityDropItemLayer::refreshLayer(const ActivityDetail& detail) {
  detail_ = detail;
  refreshState();
  // Played only after detail_ and the labels hold the new state.
  if (claimGranted()) animate(0, 1);
}

void ActivityDropItemLayer::refreshState() {
  const bool left = detail_.cnt < detail_.max && Utility::getCurLevel() >= g_activityDrop_iReqLevel;
  setEnabled("btn_get", left);
  // With 7 of 10 people the vote stays open and the label below counts 3; at 10 of 10 the button
  // greys and the count is 0, which is also its floor.
  setEnabled("btn_drop", left && detail_.rec && detail_.nextpeo1 < detail_.nextpeo2);
  setText("lab_count", fmt::format("({}/{})", detail_.cnt, detail_.max));
  setText("lab_price1", detail_.cur);
  setText("lab_price2", word("activityWord.plist", "people_count", std::max(detail_.nextpeo2 - detail_.nextpeo1, 0)));
  setText("lab_price3", detail_.nextpri);
}

// A vote is not confirmed, and plays nothing.
void ActivityDropItemLayer::handleDrop() { ActivityRequests::sendActivityDrop11(activityId_, detail_.detid); }
