/*
 * Shows an activity's offers as a horizontal strip that is rebuilt from the client's model on
 * opening and at each refresh of the activities; a purchase only sends a request and changes
 * nothing here itself.
 */
#include "screens/shop/activity/activity_vip_box_layer.h"

#include "client/activity/activity.h"
#include "client/activity/activity_requests.h"
#include "client/client.h"
#include "core/constants/events/activities.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/vip_offer.h"

bool ActivityVipBoxLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityVipBoxes))) return false;
  Node* place = node("content_bg");
  list_ = addListOver(place, {.direction = ScrollDirection::Horizontal, .parent = place->parent()});
  listen(event::refreshActivityContent, &ActivityVipBoxLayer::refreshLayer);
  refreshLayer();
  return true;
}

void ActivityVipBoxLayer::refreshLayer() {
  // Emptied before the lookup, so an activity that is no longer listed leaves an empty strip
  // instead of old offers.
  list_->removeAllSubNode(false);
  const auto info = client().activity.getActivityBaseInfoById(activityId_);
  if (!info) return;
  const VipOfferTaps taps{.box = &ActivityItemLayer::handleBox,
                          .item = &ActivityItemLayer::showItemInfo,
                          .buy = [this](int detid) { handleBuy(detid); }};
  for (const ActivityDetail& offer : info->details) list_->addSubNode(createVipOffer(offer, taps));
}

// detid names the offer within the activity, so the request needs both ids.
void ActivityVipBoxLayer::handleBuy(int detid) const { ActivityRequests::sendActivityReceive8(activityId_, detid); }
