/*
 * Fills the panel of one offer from its first two items and binds its taps. The callbacks are
 * copied into the panel, so `taps` need not outlive the call. The state of the buy button is
 * settled once, when the panel is made.
 */
#include "widgets/vip_offer.h"

#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "ui/router/route_table.h"
#include "ui/screen/content_panel.h"
#include "widgets/icons.h"

namespace {

constexpr float strokeHeight = 2, overhang = 5;

// Measures the label as it is now, so its text must be set first. The stroke is a sibling, one z
// above, and does not follow later changes of the label.
void strikeThrough(Label& label) {
  Node* stroke = label.parent()->addChild(
      ColorLayer::create({255, 0, 0, 255}, {label.width() + 2 * overhang, strokeHeight}), label.z() + 1);
  // Works back from the anchor to the middle of the left edge. A label of 40 by 20 at (100, 50)
  // with anchor (0, 1) gives (100, 40); the stroke then starts at (95, 39) and is 50 long.
  const Point leftMiddle =
      label.position() + Point{-label.anchor().x * label.width(), (0.5f - label.anchor().y) * label.height()};
  stroke->setPosition(leftMiddle - Point{overhang, strokeHeight / 2});
}

}  // namespace

void preloadVipOffer(PreloadList& list) { list.addLayout(routeTable().layoutOf(LayoutId::VipOffer)); }

Owned<UILayer> createVipOffer(const ActivityDetail& offer, const VipOfferTaps& taps) {
  if (offer.items.size() < 2) return nullptr;
  const ActivityItem& price = offer.items[0];
  const ActivityItem& gift = offer.items[1];

  Owned<UILayer> panel = ContentPanel::panelWithMapFile(routeTable().layoutOf(LayoutId::VipOffer));
  panel->setText("lab_title", word("vipWord.plist", "vip_gift", gift.bagqty));
  Utility::addChildInCenterPos(panel->node("btn_icon"), Utility::createActivityItemIcon(gift));
  // A box without a picture of its own falls to the next branch and is treated as an ordinary
  // item. `box` is not checked there, as `item` is, so it has to be set for boxes.
  if (Utility::getItemType(gift.id) == ItemKind::Box && gift.icon > 0) {
    panel->onTap("btn_icon", [box = taps.box, id = gift.id] { box(id); });
  } else if (taps.item) {
    panel->onTap("btn_icon", [item = taps.item, id = gift.id] { item(id); });
  }
  // A `nid` below 1 names nothing, so the item's own id is used.
  panel->setText("lab_itemname", Utility::getItemName(gift.nid < 1 ? gift.id : gift.nid));

  auto* former = panel->node<Label>("lab_price1");
  // The price item carries both numbers: the former price in `lv`, the current one in `qty`.
  panel->setText(former, price.lv);
  strikeThrough(*former);
  panel->setText("lab_price2", price.qty);

  // At a `cnt` of 3 and a `max` of 3 nothing is left.
  const bool left = offer.cnt < offer.max;
  panel->onTap("btn_buy", [buy = taps.buy, detid = offer.detid] { buy(detid); });
  panel->setEnabled("btn_buy", left);
  if (!left) panel->setText("lab_buy", word("btnWord.plist", "btn_buy2"));
  return panel;
}
