/*
 * Shows six fixed rewards and one button whose effect depends on whether the first-purchase gift
 * is already in the shop's gift list. The list is searched once, in init, and the id found there
 * decides both the button's label and what a tap does. With an id, the tap claims the gift.
 * Without one, it leads to the top-up popup.
 */
#include "screens/shop/first_charge/first_charge_layer.h"

#include <fmt/format.h>

#include <array>

#include "client/client.h"
#include "client/shop/shop.h"
#include "client/shop/shop_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "core/words.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/icons.h"

namespace {

/// The item that the server puts into the gift list once the first purchase is made.
constexpr int firstPurchaseGift = 40017;

struct Reward {
  ItemKind kind;
  int id;
  int count;
};

/// What the gift holds, for show: the server decides what it gives.
constexpr std::array<Reward, 6> s_iFirstChargeGift{{{ItemKind::Box, 40018, 1},
                                                    {ItemKind::Box, 42046, 1},
                                                    {ItemKind::Prop, 10001, 50},
                                                    {ItemKind::Prop, 10004, 50},
                                                    {ItemKind::Prop, 10007, 5},
                                                    {ItemKind::Coat, 20017, 1}}};

}  // namespace

bool FirstChargeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::FirstCharge))) return false;
  onTap("btn_close", &FirstChargeLayer::handleClose);
  onTap("btn_charge", &FirstChargeLayer::handleCharge);
  // The id stays 0 when the list lacks the gift, and then the button keeps the label from its
  // layout.
  if (const auto gift = client().shop.getGiftListById(firstPurchaseGift)) giftId_ = gift->id;
  if (giftId_ != 0) setText("lab_charge", word("btnWord.plist", "btn_get_gift"));
  refreshGift();
  Utility::playSoundEffect("first_charge_login_reward.wav");
  Utility::checkTeach(*this);
  return true;
}

// Slots count from 0, so the six rewards need the nodes gift0 to gift5, with lab_name and lab_num
// numbered alike.
void FirstChargeLayer::refreshGift() {
  for (std::size_t slot = 0; slot < s_iFirstChargeGift.size(); ++slot) {
    const Reward& reward = s_iFirstChargeGift[slot];
    Utility::addChildInCenterPos(node(fmt::format("gift{}", slot)), Utility::createItemIcon(reward.kind, reward.id));
    // A coat's name is looked up by its id as text, "20017" here, and the other kinds by the
    // number itself.
    setText(fmt::format("lab_name{}", slot), reward.kind == ItemKind::Coat
                                                 ? Utility::getCoatName(std::to_string(reward.id))
                                                 : Utility::getItemName(reward.id));
    setText(fmt::format("lab_num{}", slot), fmt::format("x {}", reward.count));
  }
}

void FirstChargeLayer::handleCharge() {
  if (giftId_ != 0) {
    // The popup closes right after sending, without waiting for the server's answer.
    ShopRequests::sendItemGetGift(giftId_);
    return handleClose();
  }
  Middle::setFlurryEvent("click_first_charge");
  handleClose();
  openPopup(LayerId::Charge);
}
