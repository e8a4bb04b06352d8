// The books look where the player looks: the good that a banner says was had, and the good that a touched row makes,
// must be in the bag or the count that they name afterwards, and what the player holds is still so after a restart, as
// is every limit that a screen shows.

#include <gmock/gmock.h>

#include "battle/battle_layer.h"
#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/door/door.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/clock.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/home/hub/home_layer.h"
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

// A won fight's result lists what it brought, the rows of its currencies and the cells of its items: all of it must be
// in the bag or the count afterwards, as at a stage and at the doors.
TEST_F(ShownGoods, TheLootThatAFightsResultListsMustArrive) {
  const auto watchTheFight = [&] {
    BattleLayer* battle = waitFor<BattleLayer>();
    ASSERT_TRUE(battle);
    waitUntil([&] { return battle->isBattleOver(); });
    wait(3);
  };
  open(SceneId::AtlasLevel);
  settle();
  press("btn_level1");
  watchTheFight();
  EXPECT_THAT(faults(), IsEmpty());

  // A world that lists gold and a whetstone that it does not give.
  tap("btn_close");
  ASSERT_TRUE(waitFor<AtlasLevel>());
  server.answerNext("atlas.fight", R"({"@": "stageFight", "gold": 900, "mergold": 0, "exp": 0,
                                       "item": [{"@": "whetstones", "qty": 1, "pos": 30}]})");
  press("btn_level1");
  watchTheFight();
  EXPECT_THAT(faults(), testing::IsSupersetOf({
                            testing::HasSubstr("the loot of 900 gold that the fight's result listed did not arrive"),
                            testing::HasSubstr("did not arrive: no answer gave it"),
                        }));

  open(SceneId::Home);
  openOver(*shown<HomeLayer>(), LayerId::Door);
  press(fmt::format("stage{}", client().door.stage));
  press("btn_fight");
  watchTheFight();
  EXPECT_THAT(faults(), IsEmpty());
}

// Each round of a stage's sweep lists its experience, its gold and its loot by name; all of it must arrive, unless the
// player asked for the loot to be sold.
TEST_F(ShownGoods, TheLootThatASweepsRoundsListMustArrive) {
  const auto sweep = [&] {
    press("btn_wipe");
    waitUntil([] { return !Utility::isSpriteGray(sandbox::named("btn_wipe")); });
    wait(1);
  };
  open(SceneId::AtlasLevel);
  settle();
  press("btn_wipe1");
  wait(0.5);
  press("bg_choose2");
  sweep();
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("atlas.repfight", R"({"gold": 700, "exp": 0, "item": [10001], "!add": {"gold": 500}})");
  server.answerNext("atlas.repfight", R"({"gold": 1, "exp": 0, "item": [1001], "!add": {"gold": 1}})");
  sweep();
  EXPECT_THAT(faults(),
              testing::IsSupersetOf({
                  testing::HasSubstr("atlas.repfight: the loot of 700 gold that round 1 of the sweep listed"),
                  testing::HasSubstr("atlas.repfight: the gain of 1 Whetstone that was shown did not arrive"),
                  testing::HasSubstr("atlas.repfight: the gain of 1 Iron Sword that was shown did not arrive"),
              }));

  // What is sold on the spot is not the bag's.
  press("bg_choose4");
  server.answerNext("atlas.repfight", R"({"gold": 1, "exp": 0, "item": [1001], "!add": {"gold": 1}})");
  sweep();
  EXPECT_THAT(faults(), IsEmpty());
}

// A group buy reserved by touch takes its price and no more; the next day the mailbox tells that its goods came, and
// the bag holds them.
TEST_F(ShownGoods, AGroupBuysGoodsComeByMailTheNextDay) {
  constexpr int runeDust = 10049;
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{12});
  settle();
  const int diamonds = client().getMyIntVar("diamond");
  press(row("btn_get"));
  agree();
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds - 120);
  const auto held = [&] { return server.sampleAnswer("item.getnum", {{"id", runeDust}}).getOr("num", -1); };
  const int dust = held();

  // A launch starts the clock again, at the same hour of the same day.
  relaunch();
  engine::wallClock().advance(24 * 60 * 60);
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  open(LayerId::Mail);
  settle();
  EXPECT_THAT(texts(), testing::Contains("The group buy that you joined is over, and its goods are in your bag."));
  EXPECT_EQ(held(), dust + 5);
  EXPECT_THAT(faults(), IsEmpty());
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

// The books keep what a claim told for the role that claimed it: another role, as after signing in to another
// account, shows its own lines.
TEST_F(ShownGoods, WhatOneRoleClaimedIsNotLookedForInAnother) {
  open(LayerId::Vip);
  press("btn_up");
  press("btn_buy");
  EXPECT_THAT(faults(), IsEmpty());
  press("btn_close");

  server.setVariables({{"dbid", sandbox::veteran::roleId + 1}});
  server.answerNext("act.init8", R"({"@": "vipBoxes", "det": [{"@": "activityLine", "detid": 7,
                                     "items": [{"id": 90001, "qty": 500, "lv": 1000}, {"@": "royalChest", "bagqty": 7}]}]})");
  open(LayerId::Vip);
  EXPECT_THAT(faults(), IsEmpty());
}

// What the world showed as the game quit holds for that game day: the player who comes back the next day finds the
// daily task that was collected ready again.
TEST_F(ShownGoods, WhatWasCollectedYesterdayIsNotLookedForToday) {
  open(LayerId::Achieve);
  press(row("btn_get"));
  EXPECT_THAT(faults(), IsEmpty());
  books.quitting();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
  relaunch();
  engine::wallClock().advance(24 * 60 * 60);
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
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
