/*
 * Tests the item shop with its tabs, pages, discount and VIP goods, and the equipment shop with
 * its numbered pieces and its restock. Both show goods in panels named by index, so the tests
 * count the filled panels and buy by pressing a panel and then the button in its details. New
 * server answers are delivered while a shop is open, to check that the panels, prices and
 * countdowns follow them.
 */
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/shop/shop.h"
#include "core/config/equipment.h"
#include "core/config/system.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "screens/shop/stores/item_shop_layer.h"
#include "screens/shop/stores/shop_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

/// The panels that show goods.
int filled(int panels = 15) {
  // A panel stays in place without goods, so it is judged by having children and not by being
  // there.
  int count = 0;
  for (int index = 0; index < panels; ++index)
    if (!sandbox::named(fmt::format("bag_{}", index))->children().empty()) ++count;
  return count;
}

std::string props(int count, int shopType) {
  // Doubled braces are literal ones for fmt; the two single pairs take the count and the shop
  // type. The ids repeat after nine goods while sid differs for each.
  return fmt::format(
      R"({{"#": {}, "each": {{"@": "prop", "id": "$10001 + i % 9", "sid": "$700 + i", "pr": 10, "shty": {}}}}})", count,
      shopType);
}

// Three props for each of the tabs 2, 3 and 4, two of them hot; four chests, one of them hot; three VIP goods.
class ItemShop : public ByHand {
 protected:
  ItemShop() { open(LayerId::ItemShop); }
};

TEST_F(ItemShop, EachTabShowsItsGoodsFifteenToAPage) {
  EXPECT_EQ(lastRequest("item.shop"), Object());
  EXPECT_EQ(filled(), 3) << "the fourth tab starts chosen";
  press("btn_shop1");
  EXPECT_EQ(filled(), 3);
  press("btn_shop5");
  EXPECT_EQ(filled(), 4);
  press("btn_shop7");
  EXPECT_EQ(filled(), 0);

  press("btn_shop4");
  // Fifteen goods fill a page exactly and must not start a second one; the sixteenth does.
  for (const auto& [count, pages] : {std::pair{15, "1/1"}, std::pair{16, "1/2"}}) {
    receive("item.shop", fmt::format(R"({{"item": {}}})", props(count, 4)));
    EXPECT_EQ(textOf("label_pagenum"), pages) << count;
  }
  press("btn_pagedown");
  EXPECT_EQ(textOf("label_pagenum"), "2/2");
  // The second page holds 16 - 15 = 1.
  EXPECT_EQ(filled(), 1);
  // Paging wraps round at both ends: down from the last page gives the first, and up from the
  // first gives the last.
  press("btn_pagedown");
  EXPECT_EQ(textOf("label_pagenum"), "1/2");
  press("btn_pageup");
  EXPECT_EQ(textOf("label_pagenum"), "2/2");
}

TEST_F(ItemShop, ADiscountShowsItsBadge) {
  auto* badge = shown<ItemShopLayer>()->node<Sprite>("discount");
  EXPECT_FALSE(badge->parent()->visible());
  receive("item.shop", fmt::format(R"({{"dsc": 75, "item": {}}})", props(1, 4)));
  EXPECT_TRUE(badge->parent()->visible());
  EXPECT_THAT(badge->texture()->name(), testing::EndsWith("shop/3z.png"));
  // 75 percent of 10 is 7.5, which is cut to 7.
  EXPECT_EQ(client().shop.itemShop.props.at(0)->iPrice, 7);
  press("btn_close");
  // The discount is kept in the client and outlives the layer, so closing has to reset it.
  EXPECT_EQ(client().shop.itemShop.discount, 0) << "the discount ends with the visit";
}

TEST_F(ItemShop, GoodsAreBoughtFromTheirDetails) {
  press("bag_1");
  press("btn_buy");
  EXPECT_EQ(lastRequest("item.buy"), (Object{{"id", 106}}));
  EXPECT_NE(shown<InfoPopup>(), nullptr) << "the details stay for another purchase";
}

TEST_F(ItemShop, VipGoodsShowTheirCountsAndNeedTheLevel) {
  press("btn_shop6");
  EXPECT_THAT(texts(nodeNamed("bag_0")), testing::Contains("0/1"));
  // Set high enough for the purchase; the second half of the test goes one below the level that
  // the coat needs.
  setVariables({{"vip", 7}});
  press("bag_2");
  press("btn_buy");
  EXPECT_EQ(lastRequest("item.buy"), (Object{{"id", 303}}));
  EXPECT_THAT(texts(nodeNamed("bag_2")), testing::Contains("1/10")) << "the list is asked for again";

  setVariables({{"vip", g_sys_iVipLevelOpenAdvCoat - 1}});
  press("bag_0");
  press("btn_buy");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "shop_vip3_no"));
  // Still the one purchase from before: the refusal comes before a request is sent.
  EXPECT_EQ(sent("item.buy"), 1u);
}

TEST_F(ItemShop, TheVipGoodsAreAskedForAgainOnceTheirTimeRunsOut) {
  const std::size_t asked = sent("item.shop");
  receive("item.shop", R"({"cd": 2, "item": []})");
  // Without an answer there is no new countdown, so the second wait shows that a countdown at zero
  // asks once and not again and again.
  server.hold("item.shop");
  wait(3);
  EXPECT_EQ(sent("item.shop"), asked + 1);
  wait(3);
  EXPECT_EQ(sent("item.shop"), asked + 1);
  EXPECT_EQ(textOf("lab_vip_time"), "00:00:00");
}

// Twelve pieces, none sold yet; the restock is free once its fifty minutes have passed.
class EquipmentShop : public ByHand {
 protected:
  EquipmentShop() { open(LayerId::Shop); }
};

TEST_F(EquipmentShop, SoldPiecesLeaveTheirPanelsEmpty) {
  EXPECT_EQ(lastRequest("equ.shop"), (Object{{"refresh", false}}));
  EXPECT_EQ(filled(), 12);

  press("bag_3");
  press("btn_buy");
  // The position sent is the index of the panel, so goods must stay in their own panels when
  // others are sold.
  EXPECT_EQ(lastRequest("equ.buy"), (Object{{"pos", 3}}));
  EXPECT_TRUE(nodeNamed("bag_3")->children().empty());
  EXPECT_FALSE(nodeNamed("bag_4")->children().empty());
  EXPECT_EQ(filled(), 11);
  clearPrompts();
  press("bag_3");
  EXPECT_EQ(shown<InfoPopup>(), nullptr) << "a sold piece has no card";

  // A piece that the list says is sold, as after a purchase on another device, leaves its panel empty too.
  receive("equ.shop",
          R"({"shop": {"ltime": 600, "list": [{"id": 1008, "pos": 0, "sold": true}, {"id": 2008, "pos": 1}]}})");
  // Of the two pieces listed, one is sold, which leaves a single filled panel.
  EXPECT_TRUE(nodeNamed("bag_0")->children().empty());
  EXPECT_EQ(filled(), 1);
}

TEST_F(EquipmentShop, ARestockIsConfirmedUntilTheCountdownEnds) {
  // Time is still left on the countdown, so the restock has a price and is asked about first.
  press("btn_refresh");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "equshop_refresh", g_equ_iRefreshShopPrice));
  agree();
  EXPECT_EQ(lastRequest("equ.shop"), (Object{{"refresh", true}}));

  receive("equ.shop", R"({"shop": {"ltime": 0, "list": []}})");
  EXPECT_EQ(textOf("label_cd"), "00:00:00");
  press("btn_refresh");
  // The third request after the opening and the paid restock. It goes out without a question,
  // since the countdown is at zero.
  EXPECT_EQ(sent("equ.shop"), 3u) << "at once";
}

TEST_F(EquipmentShop, OnlyTheFirstFifteenShow) {
  // Positions beyond the fifteenth have no panel, so those pieces must be passed over.
  receive("equ.shop", R"({"shop": {"ltime": 60, "list": {"#": 20, "each": {"@": "sword", "pos": "$i"}}}})");
  EXPECT_EQ(filled(), 15);
}

}  // namespace
