/*
 * Checks the door feature, both by receiving replies directly and by sending requests that the
 * test server answers. The door's stage, skips, hearts, monsters and shop are read from the model
 * afterwards, together with the events, which pile up until they are read.
 */
#include "client/door/door.h"

#include "client/battle/battle.h"
#include "client/door/door_requests.h"
#include "client/player/system_buff.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Doors : public SignedIn {
 protected:
  const DoorInfo& door = client().door;
};

TEST_F(Doors, TwentyHeartsBelongToTheMonthCard) {
  receive("door.init", R"({"heart": 25})");
  // Without the month card 20 is taken off what the server sends: 25 gives 5. The empty reply that
  // follows must leave 5 alone and not subtract again, and with the card the full 25 counts.
  EXPECT_EQ(door.heart, 5);
  receive("door.init", "{}");
  EXPECT_EQ(door.heart, 5);
  model().systemBuff.mc = true;
  receive("door.init", R"({"heart": 25})");
  EXPECT_EQ(door.heart, 25);
}

TEST_F(Doors, ASkipIsTakenOffAndEveryReplyReplacesTheMonsters) {
  DoorRequests::sendDoorInit();
  DoorRequests::sendDoorSkip();
  settle();
  EXPECT_EQ(door.stage, 4);
  EXPECT_EQ(door.skip, 2);
  EXPECT_THAT(door.monsters.at(0), FieldsAre(701, "Gate Ogre", 101));

  // Each skip reply takes one off, from 2 to 1, even when empty. The monsters vanish because the
  // reply lists none, whereas the gold stays.
  receive("door.skip", "{}");
  EXPECT_EQ(door.skip, 1);
  EXPECT_THAT(door.monsters, testing::IsEmpty());
  EXPECT_THAT(door.gold, ElementsAre(0, 20000, 50000));
  EXPECT_THAT(firedEvents(), ElementsAre("door_init", "door_skip", "door_skip"));
}

TEST_F(Doors, AFightWithoutABattleEndsTheWaitForOne) {
  // The stage is still updated, but a screen waiting for the fight needs an answer, so the failure
  // event follows door_fight.
  receive("door.fight", R"({"stage": 5})");
  EXPECT_EQ(door.stage, 5);
  EXPECT_THAT(firedEvents(), ElementsAre("door_fight", "replay_battle_fail"));
  receive("door.fight");
  EXPECT_THAT(firedEvents(), ElementsAre("door_fight", "replay_battle"));
}

TEST_F(Doors, AGuardAndTheShopAreShown) {
  DoorRequests::sendDoorMonsterInfo(701);
  DoorRequests::sendDoorGetShop();
  // The answer has to be lined up before the purchase is sent, or the request would get the usual
  // sample.
  server.answerNext("door.buy", "{}");
  DoorRequests::sendDoorBuy(10014);
  settle();
  EXPECT_EQ(lastRequest("door.monsterinfo"), (sfs::Object{{"mid", 701}}));
  EXPECT_EQ(lastRequest("door.buy"), (sfs::Object{{"id", 10014}}));
  EXPECT_EQ(client().battle.shownHero.sName, "Gate Ogre");
  EXPECT_THAT(door.doorShop.at(2), FieldsAre(10014, 1, 80, 3, 10014, 10014));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "buy_ok"));
  EXPECT_THAT(firedEvents(), ElementsAre("show_roleinfo_2", "door_getshop", "door_buy", "refresh_roleinfo"));
}

TEST_F(Doors, Refusals) {
  // A refused fight also fires replay_battle_fail, as the wait for the battle must end here too.
  expectRefusals({{"door.init", 1, "door_not_open"},
                  {"door.fight", 1, "door_not_open", {"replay_battle_fail"}},
                  {"door.skip", 1, "door_not_open"},
                  {"door.buy", 8, "use_fullbag"},
                  {"door.buy", 10, "manor_getreward_null"},
                  {"door.buy", 12, "door_buy_listnull"}});
}

}  // namespace
