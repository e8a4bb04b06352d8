/*
 * Tests two exchange pop-ups that show their offers as cells in rows: souls paid for with
 * fragments, and goods paid for with coupons. The tests find a cell by its place in the list,
 * press its button and follow the question to the request that is sent. Some replace the offers
 * while the list or the question is open, to check that what is bought is what was shown. Others
 * drag the list with a simulated finger, to tell a scroll from a tap.
 */
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/soul/soul.h"
#include "client/soul/soul_queries.h"
#include "core/config/soul.h"
#include "screens/shop/exchange/exchange_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;

/// The cells of the list, in order.
std::vector<UILayer*> cells() {
  std::vector<UILayer*> found;
  // Needs a list on the screen, as front() has no meaning for an empty vector. Rows are read top
  // down, so cell 4 is the first of the second row.
  auto* list = sandbox::allShown<ScrollList>(nullptr).front();
  for (int row = 0; row < list->getSubNodeCount(); ++row)
    for (Node* cell : list->getSubNodeByIndex(row)->children()) found.push_back(dynamic_cast<UILayer*>(cell));
  return found;
}

std::string warning(std::string_view key) { return word("warningWord.plist", key); }

// Six offers: three of kind 5, then three of kind 6. Kind 6 costs 100 fragments, the others 10.
class SoulExchange : public ByHand {
 protected:
  SoulExchange() {
    // Sixty fragments lie between the two prices: enough for kind 5 at 10, too few for kind 6 at
    // 100.
    model().soul.soulPatchCount = 60;
    open(LayerId::SoulExchange);
  }
  void exchangeAt(int cell) { press(cells().at(cell)->node("btn_exchange")); }
};

TEST_F(SoulExchange, ListsTheOffersInRowsOfFourWithTheirPrices) {
  ASSERT_EQ(cells().size(), 6u);
  EXPECT_EQ(cells()[4]->y(), cells()[0]->y()) << "each row has its own node";
  EXPECT_GT(cells()[1]->x(), cells()[0]->x());
  EXPECT_EQ(cells()[4]->x(), cells()[0]->x());
  EXPECT_EQ(texts(nodeNamed("lab_tip")).back(), "60");
  EXPECT_EQ(texts(cells()[0]->node("lab_name")).back(), std::to_string(g_soul_iExSpirit));
  EXPECT_EQ(texts(cells()[3]->node("lab_name")).back(), std::to_string(g_soul_iExSoul));
}

TEST_F(SoulExchange, SendsTheSoulOfTheRowAndWarnsWhenFragmentsAreShort) {
  // Cell 3 is the first offer of kind 6. The refusal comes before any request is sent.
  exchangeAt(3);
  EXPECT_EQ(shownWarning(), warning("exchange_soul0"));
  EXPECT_EQ(sent("exp.exchange"), 0u);
  clearPrompts();

  exchangeAt(1);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "exchange_1", g_soul_iExSpirit, Utility::getSoulName(5, 2)));
  agree();
  EXPECT_EQ(lastRequest("exp.exchange"), (Object{{"type", 5}, {"attr", 2}}));
  // Taking 10 from 60 here would give 50; 36 is what the server reports, and its count is the one
  // shown.
  EXPECT_EQ(texts(nodeNamed("lab_tip")).back(), "36") << "the count follows the answer";
}

TEST_F(SoulExchange, RowsStayAsBuiltAndATapNeverBuysAnotherSoulThanItShows) {
  // The new list keeps one offer, kind 6 with attribute 1, which is what cell 3 shows. The six
  // cells stay, so a tap has to look up its own offer in the new list rather than go by its index.
  receive("exp.exchangeinfo", R"({"list": [{"type": 6, "att": 1, "val": 70, "num": 60}]})");
  ASSERT_EQ(cells().size(), 6u);
  exchangeAt(1);
  EXPECT_EQ(shownWarning(), "") << "that offer is gone";

  // Enough for the price of 100, so that the tap on the remaining offer reaches the question.
  model().soul.soulPatchCount = 200;
  exchangeAt(3);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "exchange_1", g_soul_iExSoul, Utility::getSoulName(6, 1)));
  // The offer disappears between the question and the consent, so it must be looked up once more
  // before the request.
  receive("exp.exchangeinfo", R"({"list": []})");
  agree();
  EXPECT_EQ(sent("exp.exchange"), 0u) << "nor when it goes while the question is open";
}

// Twenty-four offers in six rows, more than the window shows.
class ManySoulOffers : public ByHand {
 protected:
  ManySoulOffers() {
    model().soul.soulPatchCount = 60;
    // One template yields all 24 offers, with the attribute cycling through three values. It must
    // be prepared before the opening asks for the offers.
    server.answerNext("exp.exchangeinfo", R"({"list": {"#": 24, "each": {"type": 5, "att": "$1 + i % 3"}}})");
    open(LayerId::SoulExchange);
  }
  // The position of the moving layer inside the list; it rises as the list is dragged upwards.
  static float listTop() { return sandbox::allShown<ScrollList>(nullptr).front()->getScrollLayer()->y(); }
};

TEST_F(ManySoulOffers, ADragHoweverSlowScrollsAndTapsNothingAndAFingerThatKeepsNearWhereItCameDownTaps) {
  struct Case {
    const char* finger;
    Point way;
    double seconds;
    bool taps;
  };
  // At 60 frames a second, 30 points in 2 seconds make 30 / 120 = 0.25 points a frame. Steps that
  // small must add up to a drag, while 3 points each way in total still count as a tap.
  for (const auto& [finger, way, seconds, taps] : std::vector<Case>{
           {"a slow drag, a quarter of a point a frame", {0, 30}, 2, false},
           {"a flick", {0, 120}, 0.05, false},
           {"a finger that trembles within the threshold", {3, 3}, 0.5, true},
       }) {
    SCOPED_TRACE(finger);
    const float top = listTop();
    // Resolved to a fixed point before the press, because the button itself moves along with the
    // list.
    const Point start = *Target(cells().at(1)->node("btn_exchange")).resolve();
    driver.press(start);
    driver.moveTo(start + way, seconds);
    driver.release();
    const float moved = listTop() - top;
    if (taps) {
      EXPECT_EQ(moved, 0);
    } else if (seconds < 0.1) {
      EXPECT_GT(moved, way.y) << "a flick coasts on";
    } else {
      EXPECT_EQ(moved, way.y) << "the row stays under the finger, and stays there";
    }
    // A tap raises the question about the exchange, a drag raises nothing.
    EXPECT_EQ(shownWarning().empty(), !taps);

    clearPrompts();
    // Lets a flick come to rest before the list is put back, so that each case starts from the
    // top.
    wait(3);
    sandbox::allShown<ScrollList>(nullptr).front()->resetScrollLayerPos(ScrollEnd::Start);
  }
  // The question of the tapping case was cleared without consent, so even that case sends nothing.
  EXPECT_EQ(sent("exp.exchange"), 0u);
}

// Six goods: four props of 20, 40, 60 and 80 coupons, then two boxes. An exchange costs 20.
class CouponExchange : public ByHand {
 protected:
  CouponExchange() {
    // Seventy coupons cover the props for 20, 40 and 60, but not the fourth one for 80.
    setVariables({{"coupon", 70}});
    open(LayerId::CouponExchange);
    wait(0.2);
    settle();
  }
};

TEST_F(CouponExchange, ExchangesWhatTheCouponsCoverAndCountsThem) {
  ASSERT_EQ(cells().size(), 6u);
  EXPECT_EQ(lastRequest("item.coupon"), Object());
  EXPECT_FALSE(isShown("lab_tip")) << "the counter takes its place";
  EXPECT_THAT(texts(), testing::Contains("x 70"));

  press(cells()[3]->node("btn_exchange"));
  EXPECT_EQ(shownWarning(), warning("exchange_coupon0"));
  clearPrompts();
  // The second prop costs 40, which leaves 70 - 40 = 30.
  press(cells()[1]->node("btn_exchange"));
  agree();
  EXPECT_EQ(lastRequest("item.excoupon"), (Object{{"sid", 402}}));
  EXPECT_THAT(texts(), testing::Contains("x 30")) << "its price of 40 is paid";
}

TEST_F(CouponExchange, TheIconOpensTheDetailsOfItsGoods) {
  press(cells()[0]->node("icon_bg")->children().front());
  EXPECT_NE(shown<InfoPopup>(), nullptr);
}

}  // namespace
