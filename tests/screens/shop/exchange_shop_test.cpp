/*
 * Opens the exchange shop on a chosen tab and checks what each tab lists, what it refuses and what
 * it asks the server for. The fixture sets the door flag and the balances before opening, since
 * the tabs and their checks read them. Most tests then press the exchange button of one cell and
 * look either at the warning or, once the question is agreed to, at the last request. Held or
 * prepared server answers cover a shop whose goods are late, replaced or absent.
 */
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/system_buff.h"
#include "core/state/app_flags.h"
#include "platform/engine/text/edit_box.h"
#include "screens/shop/exchange/exchange_shop_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;

/// The cells of the list that shows.
std::vector<UILayer*> cells() {
  // Walks every list on show, so the result is empty while a tab without a list, such as the code
  // tab, is open.
  std::vector<UILayer*> found;
  for (ScrollList* list : sandbox::allShown<ScrollList>(nullptr)) {
    for (int row = 0; row < list->getSubNodeCount(); ++row)
      for (Node* cell : list->getSubNodeByIndex(row)->children()) found.push_back(dynamic_cast<UILayer*>(cell));
  }
  return found;
}

std::string warning(std::string_view key) { return word("warningWord.plist", key); }

// Coupon goods: four props of 20 to 80 coupons and two boxes. Reputation goods: coats for 3000 coins needing 20000
// reputation and 6000 needing 90000, and a pet. Warrior goods: five, the first for 20 points.
class ExchangeShop : public ByHand {
 protected:
  // The balances sit between the prices of the goods, so that each tab has something affordable
  // and something that is not. Reputation 40000 with 38000 already used up leaves 2000.
  void openOn(ExchangeTab tab, bool door = true) {
    model().systemBuff.door = door;
    setVariables({{"coupon", 70}, {"repu", 40000}, {"repubuy", 38000}, {"warrior", 30}});
    open(LayerId::ExchangeShop, tab);
    wait(0.2);
    settle();
  }
  ExchangeShopLayer& shop() { return *shown<ExchangeShopLayer>(); }
  // The cells are collected anew for each press, because changing the tab changes them; at()
  // throws for a cell that is not there.
  void exchangeAt(int cell) { press(cells().at(cell)->node("btn_exchange")); }
};

TEST_F(ExchangeShop, EachTabShowsItsOwnGoodsInRowsOfFour) {
  openOn(ExchangeTab::Reputation);
  EXPECT_EQ(lastRequest("item.coupon"), Object());
  EXPECT_EQ(cells().size(), 3u);
  EXPECT_FALSE(isShown("lab_soon_to_open"));
  EXPECT_TRUE(isShown("lab_title_0"));
  EXPECT_FALSE(isShown("layer_code"));

  press("btn_shop1");
  ASSERT_EQ(cells().size(), 6u);
  // A cell's own y is relative to its row, so the rows are compared instead. Y grows upwards,
  // which gives the lower row the smaller value.
  EXPECT_EQ(cells()[4]->parent()->y() < cells()[0]->parent()->y(), true) << "five and six begin a second row";
  EXPECT_FALSE(isShown("lab_title_0"));
  EXPECT_TRUE(isShown("lab_title_1"));

  press("btn_shop3");
  EXPECT_EQ(cells().size(), 5u);
  EXPECT_EQ(textOf("warrior"), "30");
  press("btn_shop2");
  EXPECT_TRUE(isShown("layer_code"));
  EXPECT_EQ(cells().size(), 0u);
}

TEST_F(ExchangeShop, OpensOnTheWarriorTabBeforeTheDoorShopAnswers) {
  model().systemBuff.door = true;
  // With the answer held back the tab must choose its title and draw itself without goods.
  server.hold("door.getshop");
  open(LayerId::ExchangeShop, ExchangeTab::Warrior);
  EXPECT_TRUE(isShown("lab_title_3"));
  EXPECT_FALSE(isShown("lab_title_0"));
  EXPECT_EQ(cells().size(), 0u);
}

TEST_F(ExchangeShop, WithoutTheDoorsTheCodeTakesTheWarriorTabsPlace) {
  openOn(ExchangeTab::Reputation, false);
  EXPECT_FALSE(isShown("btn_shop3"));
  EXPECT_FALSE(isShown("layer_warrior"));
  EXPECT_EQ(sent("door.getshop"), 0u);
  EXPECT_EQ(nodeNamed("btn_shop2")->position(), shop().node("btn_shop3")->position());
  press("btn_shop2");
  EXPECT_TRUE(isShown("layer_code"));
}

TEST_F(ExchangeShop, ChecksWhatThePlayerHasBeforeAsking) {
  openOn(ExchangeTab::Reputation);
  // This coat is out of reach twice over, needing 90000 of 40000 and costing 6000 of 2000. The
  // warning shows that the required reputation is checked before the cost.
  exchangeAt(1);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "exchange_repu1", 90000));
  clearPrompts();
  exchangeAt(0);
  EXPECT_EQ(shownWarning(), warning("exchange_repu0")) << "2000 coins are left of the 40000";
  clearPrompts();
  // Now 40000 - 30000 = 10000 are left, which covers the price of 3000.
  setVariables({{"repubuy", 30000}});
  exchangeAt(0);
  agree();
  EXPECT_EQ(lastRequest("item.exrepu"), (Object{{"sid", 501}}));

  press("btn_shop1");
  // The fourth prop costs 80 coupons and the player has 70.
  exchangeAt(3);
  EXPECT_EQ(shownWarning(), warning("exchange_coupon0"));
  clearPrompts();
  exchangeAt(1);
  agree();
  EXPECT_EQ(lastRequest("item.excoupon"), (Object{{"sid", 402}}));

  press("btn_shop3");
  exchangeAt(1);
  EXPECT_EQ(shownWarning(), warning("exchange_warrior0"));
  clearPrompts();
  // The first costs 20 of the 30 points, hence the 10 that the counter shows afterwards.
  exchangeAt(0);
  agree();
  EXPECT_EQ(lastRequest("door.buy"), (Object{{"id", 10031}}));
  EXPECT_EQ(textOf("warrior"), "10");
}

TEST_F(ExchangeShop, TheConfirmationKeepsTheGoodsItWasAskedFor) {
  openOn(ExchangeTab::Coupon);
  exchangeAt(1);
  // The new list puts other goods in the shop while the question is open; agreeing must still send
  // sid 402 and not 900.
  receive("item.coupon", R"({"list": [{"@": "propOffer", "sid": 900, "pr": 10, "prty": 3}], "list2": []})");
  agree();
  EXPECT_EQ(lastRequest("item.excoupon"), (Object{{"sid", 402}}));
}

TEST_F(ExchangeShop, SendsTheCodeAsTypedAndNothingForAnEmptyOne) {
  openOn(ExchangeTab::Code);
  press("btn_excode");
  EXPECT_EQ(sent("item.exgift"), 0u);
  tap(shown<EditBox>());
  // Two spaces count as a code: they are sent untrimmed, and just the empty field is held back.
  type("  ");
  press("btn_excode");
  EXPECT_EQ(lastRequest("item.exgift"), (Object{{"key", "  "}}));
  EXPECT_EQ(shown<EditBox>()->text(), "") << "an accepted code is cleared";
}

TEST_F(ExchangeShop, WithoutChargingTheCodeTabIsHidden) {
  g_isNoCharge = true;
  openOn(ExchangeTab::Reputation);
  // The flag is global, so it is put back before the expectation and cannot leak into later tests.
  g_isNoCharge = false;
  EXPECT_FALSE(isShown("btn_shop2"));
}

TEST_F(ExchangeShop, AnEmptyReputationListSaysMoreIsComing) {
  // Has to come before the opening, which is what sends this request.
  server.answerNext("item.coupon", R"({"list": [], "list2": []})");
  openOn(ExchangeTab::Reputation);
  EXPECT_TRUE(isShown("lab_soon_to_open"));
  press("btn_shop1");
  EXPECT_FALSE(isShown("lab_soon_to_open"));
}

TEST_F(ExchangeShop, WarriorGoodsUnknownHereOpenTheirDetailsWhenTheyArrive) {
  openOn(ExchangeTab::Warrior);
  press(cells().at(4)->node("icon_bg")->children().front());
  EXPECT_NE(shown<InfoPopup>(), nullptr);
}

}  // namespace
