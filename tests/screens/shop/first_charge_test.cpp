/*
 * Checks the first-charge pop-up on both sides of the purchase. Without a waiting gift its button
 * leads to the top-up screen; with one in the shop's gift lists it claims the gift and closes.
 */
#include "client/client.h"
#include "client/shop/shop.h"
#include "core/item_names.h"
#include "screens/shop/charge/charge_layer.h"
#include "screens/shop/first_charge/first_charge_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

class FirstCharge : public ByHand {};

TEST_F(FirstCharge, BeforeThePurchaseLeadsToTheTopUpInItsPlace) {
  open(LayerId::FirstCharge);
  EXPECT_EQ(textOf("lab_num0"), "x 1");
  EXPECT_EQ(textOf("lab_num2"), "x 50");
  EXPECT_EQ(textOf("lab_num4"), "x 5");
  EXPECT_EQ(textOf("lab_name2"), word("itemName.plist", "10001"));
  EXPECT_EQ(textOf("lab_name5"), Utility::getCoatName("20017"));
  press("btn_charge");
  EXPECT_NE(waitFor<ChargeLayer>(), nullptr);
  // The pop-up gives way to the top-up instead of staying beneath it.
  EXPECT_EQ(shown<FirstChargeLayer>(), nullptr);
  EXPECT_EQ(sent("item.getgift"), 0u);
}

TEST_F(FirstCharge, AfterItClaimsTheGiftByItsOwnId) {
  // The two ids differ so that the request shows which one is used: 540 names the gift, 40017 the
  // item.
  model().shop.giftLists.push_back({.id = 540, .itemid = 40017});
  open(LayerId::FirstCharge);
  EXPECT_EQ(textOf("lab_charge"), word("btnWord.plist", "btn_get_gift"));
  press("btn_charge");
  EXPECT_EQ(lastRequest("item.getgift"), (Object{{"id", 540}}));
  EXPECT_EQ(shown<FirstChargeLayer>(), nullptr);
  EXPECT_EQ(shown<ChargeLayer>(), nullptr);
}

}  // namespace
