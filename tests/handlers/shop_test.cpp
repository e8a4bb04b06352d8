/*
 * Tests the shops, gifts and item descriptions: what a reply puts on the shelves, what a purchase
 * does to shelf or bag, and how descriptions and counts are stored. Replies are fed in one after
 * another, and later ones often leave out keys to show which parts are replaced and which are
 * kept. Prices are compared as plain lists, so a skipped offer shows up as a shorter list.
 */
#include "client/shop/shop.h"

#include "client/items/item_info_requests.h"
#include "client/items/items.h"
#include "tests/support/game/with_items.h"

namespace {

class ShopReplies : public WithItems {
 protected:
  // Keeps the order of the offers, so a comparison also covers their order. The list must hold no
  // null entry, since each is dereferenced.
  static std::vector<int> pricesOf(const ItemList& offers) {
    std::vector<int> prices;
    for (const ItemRef& offer : offers) prices.push_back(offer->iPrice);
    return prices;
  }

  const ShopState& shop = client().shop;
};

using testing::ElementsAre;
using testing::Field;

TEST_F(ShopReplies, TheItemShopReducesPricesGathersWhatIsHotAndSkipsOffersWithoutAnId) {
  EXPECT_EQ(eventsOf("item.shop", R"({"ret": 5, "dsc": 80, "cd": 90,
      "item": [{"id": 10001, "pr": 55, "hot": true}, {"id": 10002, "pr": 2147483647}],
      "vip": [{"id": 0, "pr": 10}, {"id": 20025, "pr": 3}], "box": [{"id": 40001, "pr": 100, "hot": true}]})"),
            Events{"refresh_itemshop"});
  // The discount is a percentage, rounded down: 55 * 80 / 100 = 44, and 3 becomes 2. For
  // 2147483647 the product no longer fits in 32 bits, so the sum has to be done in a wider type to
  // give 1717986917. The ret of 5 does not make this reply a refusal.
  EXPECT_THAT(pricesOf(shop.itemShop.props), ElementsAre(44, 1717986917));
  EXPECT_THAT(pricesOf(shop.itemShop.vipItems), ElementsAre(2));
  // Hot offers are gathered from the item and box lists, at their reduced prices.
  EXPECT_THAT(pricesOf(shop.itemShop.hotItems), ElementsAre(44, 80));

  receive("item.shop", R"({"dsc": 0, "item": [{"id": 10001, "pr": 55}]})");
  // A dsc of 0 means no reduction, not a price of 0.
  EXPECT_THAT(pricesOf(shop.itemShop.props), ElementsAre(55));
  EXPECT_TRUE(shop.itemShop.hotItems.empty());
  // No cd came this time, so the 90 seconds from the first reply stay.
  EXPECT_EQ(shop.itemShop.vipRefresh.seconds, 90);

  EXPECT_EQ(
      eventsOf("item.coupon", R"({"list": [{"id": -1}, {"id": 40001, "pr": 7}], "list2": [{"id": 30001, "pr": 9}]})"),
      Events{"exchange"});
  EXPECT_THAT(pricesOf(shop.couponShopItems), ElementsAre(7));
  EXPECT_THAT(pricesOf(shop.reputationShopItems), ElementsAre(9));
}

TEST_F(ShopReplies, PurchasesMarkTheShelfOrFillTheBag) {
  receive("equ.shop", R"({"shop": {"ltime": 60, "list": [{"id": 1001, "pos": 0}, {"id": 2001, "pos": 1}]}})");
  EXPECT_EQ(eventsOf("equ.buy", R"({"pos": 1})"), Events{"refresh_shop"});
  EXPECT_FALSE(itemAs<EmhEquipment>(shop.equShop.shopEquipments.at(0))->isSold);
  // A bought piece stays on the shelf and is marked as sold; its neighbour at 0 is untouched.
  EXPECT_TRUE(itemAs<EmhEquipment>(shop.equShop.shopEquipments.at(1))->isSold);

  EXPECT_EQ(eventsOf("item.buyprop", R"({"item": {"id": 10014, "pos": 9}})"),
            (Events{"forge_buy_item", "refresh_bag", "itemshow_vipbuy"}));
  EXPECT_EQ(shownBanner(), info("buy_ok"));
  EXPECT_EQ(idAt(9), 10014);
}

TEST_F(ShopReplies, ACodeBringsAGiftUntilItIsCollected) {
  // Starts with a gift of its own, so that collecting id 1 can be seen to remove that one and
  // leave the new one.
  model().shop.giftLists = {{.id = 1}};
  EXPECT_EQ(eventsOf("item.exgift", R"({"gift": {"id": 2, "itemid": 40001}})"), (Events{"homeinfo", "refresh_code"}));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "code_exchange_ok"));
  EXPECT_EQ(eventsOf("item.getgift", R"({"id": 1})"), (Events{"getgift", "homeinfo"}));
  EXPECT_THAT(shop.giftLists, ElementsAre(Field(&Gift::itemid, 40001)));

  // Not among the refusals below because this text is filled in with the platform name from the
  // reply, twice.
  receive("item.exgift", R"({"ret": 11, "platform": "Pocket"})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "code_wrong_platform", "Pocket", "Pocket"));
}

TEST_F(ShopReplies, DescriptionsAndCountsAreKeptById) {
  EXPECT_EQ(eventsOf("item.getitem", R"({"box": {"id": 40003}, "coat": {"id": 0}, "equ": {"id": 2001}})"),
            (Events{"event_key_arch_item_got", "event_key_arch_item_got"}));
  // The coat with id 0 is skipped, so three entries give two events and two cached descriptions.
  EXPECT_THAT(client().items.itemCache, ElementsAre(testing::Key(2001), testing::Key(40003)));

  receive("item.getbox", R"({"box": {"id": 40004}})");
  EXPECT_NE(bag.getBoxItemById(40004), nullptr);

  for (const char* reply : {R"({"item": {"id": 2001}})", R"({"item": {"id": 0}})", R"({"item": {"id": 30003}})"}) {
    // The event fires for id 0 as well, although after all three replies just 30003 is held, in
    // cell 0.
    EXPECT_EQ(eventsOf("item.check", reply), Events{"check_iteminfo"});
  }
  EXPECT_EQ(cellsOf(client().items.convertItems), (Cells{{0, 30003}}));

  // Must be set before the request goes out. $id takes the id from the request, so the count of 4
  // is stored under the item that was asked for.
  server.answerNext("item.getnum", R"({"id": "$id", "num": 4})");
  ItemInfoRequests::sendGetItemNum(crystal);
  settle();
  EXPECT_EQ(model().items.itemCounts[crystal], 4);
}

TEST_F(ShopReplies, Refusals) {
  // The fourth column lists events that fire in spite of the refusal: item.buy and item.buyprop
  // still fire itemshow_vipbuy, even where the text is the general error0.
  expectRefusals({{"equ.buy", 8, "buy_fullbag"},
                  {"equ.buy", 9, "error0"},
                  {"item.buy", 12, "item_buy_noexist", {"itemshow_vipbuy"}},
                  {"item.buyprop", 9, "item_buy_soldout", {"itemshow_vipbuy"}},
                  {"item.buy", 3, "error0", {"itemshow_vipbuy"}},
                  {"item.exrepu", 8, "use_fullbag"},
                  {"item.getgift", 8, "use_fullbag"},
                  {"item.exgift", 12, "code_invalid"},
                  {"item.exgift", 5, "code_expired"},
                  {"item.exgift", 26, "code_double"},
                  {"item.check", 12, "check_item_notexist"},
                  {"item.check", 10, "check_item_notdata"},
                  {"item.getitem", 12, ""}});
}

}  // namespace
