// The books look where the player looks: the good that a banner says was had, and the good that a touched row makes,
// must be in the bag or the count that they name afterwards, and what the player holds is still so after a restart, as
// is every limit that a screen shows.

#include <gmock/gmock.h>

#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShownGoods : public ByHand {
 protected:
  std::vector<std::string> faults() {
    wait(3);
    return books.takeFaults();
  }
  /// The first row's button of that name, once the rows are shown.
  Node* row(std::string_view name, std::size_t index = 0) {
    waitUntil([&] { return sandbox::allNamed(name).size() > index; });
    const auto rows = sandbox::allNamed(name);
    return rows.size() > index ? rows[index] : nullptr;
  }
  void buy(std::string_view name, std::size_t index = 0) {
    press(row(name, index));
    agree();
  }

  sandbox::Ledger books{driver, server};
};

TEST_F(ShownGoods, ABannerOfAGoodThatWasHadNeedsTheGoodInTheBag) {
  model().systemBuff.door = true;
  setVariables({{"repu", 40000}, {"repubuy", 30000}});
  open(LayerId::ExchangeShop, ExchangeTab::Reputation);
  wait(0.2);
  settle();
  buy("btn_exchange");
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("item.exrepu", R"({"!add": {"repubuy": 3000}})");
  buy("btn_exchange");
  EXPECT_THAT(faults(), ElementsAre("item.exrepu: the screen said \"Exchanged!\", yet nothing that the player holds or "
                                    "counts rose"));
}

TEST_F(ShownGoods, TheGoodThatATouchedRowMakesMustArrive) {
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{1});
  settle();
  // Its gold and its whetstones float up; the books hold the gold to its gain, and the whetstones to the row too.
  server.answerNext("act.rec1", R"({"id": 1, "detid": 1, "!add": {"gold": 20000}})");
  press(sandbox::allShown<ActivityItemLayer>().at(0)->node("btn_get"));
  agree();
  EXPECT_THAT(faults(), testing::Contains(
                            testing::HasSubstr("act.rec1: \"Whetstone x10\", which the row makes, did not arrive")));
}

TEST_F(ShownGoods, WhatThePlayerHeldIsHeldAfterARestart) {
  books.quitting();
  relaunch();
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());

  books.quitting();
  relaunch();
  server.setVariables({{"gold", 7}});
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(),
              testing::Contains(testing::HasSubstr("after the restart, gold is 7 (the game shows 7)")));
}

// The VIP screen's own gift, VIP 7's, claimed from a world that says so and keeps nothing, nor gives it: the screen
// that asks again would offer it anew.
TEST_F(ShownGoods, AClaimThatTheWorldDoesNotKeepIsAFault) {
  open(LayerId::Vip);
  press("btn_up");
  server.answerNext("act.rec8", R"({"id": 8, "detid": 7, "cnt": 1, "rec": false, "!add": {"diamond": -500}})");
  press("btn_buy");
  EXPECT_THAT(faults(), ElementsAre("act.rec8: the screen said \"Received!\", yet nothing that the player holds or "
                                    "counts rose"));
  books.quitting();
  EXPECT_THAT(books.takeFaults(),
              ElementsAre("act.rec8 told cnt 1 of \"act id=8 detid=7\", yet act.init8 shows 0",
                          "act.rec8 told rec false of \"act id=8 detid=7\", yet act.init8 shows true"));
}

// The gift bought is still bought after a restart, to the books and to the screen; a world that forgets it then shows
// it for sale again.
TEST_F(ShownGoods, ALimitThatTheWorldForgetsAcrossARestartIsAFault) {
  open(LayerId::Vip);
  press("btn_up");
  press("btn_buy");
  EXPECT_THAT(faults(), IsEmpty());
  books.quitting();
  relaunch();
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());

  open(LayerId::Vip);
  press("btn_up");
  EXPECT_THAT(texts(), testing::Contains(word("btnWord.plist", "btn_buy2")));
  EXPECT_THAT(faults(), IsEmpty());
  press("btn_close");

  server.answerNext("act.getinfo8", R"({"@": "vipBoxes", "det": [{"@": "activityLine", "detid": 7,
                                     "items": [{"id": 90001, "qty": 500, "lv": 1000}, {"@": "royalChest", "bagqty": 7}]}]})");
  open(LayerId::Vip);
  EXPECT_THAT(faults(), testing::Contains("after the restart, act.getinfo8 shows cnt 0 of \"act id=8 detid=7\" where "
                                          "act.init8 showed 1"));
}

}  // namespace
