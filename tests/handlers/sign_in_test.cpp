/*
 * Feeds replies of the sys module to a signed-in client and checks the model, the global price
 * tables, the events fired and the commands that reach the server. The first group covers the
 * sign-in itself, the second the switches that sys.getbuff brings. The fixtures start from a
 * finished sign-in, so a test may read state that its own body never set. Each reading of
 * firedEvents() covers what was fired since the reading before, so moving one changes what the
 * next must list.
 */
#include "client/arena/arena_new.h"
#include "client/bag/bag.h"
#include "client/mail/mail.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/shop/shop.h"
#include "core/battle_run.h"
#include "core/config/equipment.h"
#include "core/config/growth.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/game_time.h"
#include "platform/engine/base/service.h"
#include "tests/support/game/game.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class SignIn : public SignedIn {
 protected:
  // The home screen would add its own requests and events.
  SignIn() {
    subscribe(owner, event::loginSucceed, [] { engine::director().replaceScene(make<Scene>()); });
  }

  // Passed to subscribe() as the owner of the handler; being a member, it exists through the whole
  // test body.
  engine::Object owner;
};

TEST_F(SignIn, TheFirstReplyFillsTheModelAndCompletesTheSignIn) {
  // No reply has been received in the body yet, so everything checked up to the next receive()
  // comes from the fixture's own sign-in.
  EXPECT_THAT(client().bag.bodyItems, Not(IsEmpty()));
  EXPECT_THAT(client().shop.giftLists, Not(IsEmpty()));
  EXPECT_THAT(client().mail.newBuddyMails, Not(IsEmpty()));
  EXPECT_EQ(client().player.loginVars.nickname, "Aldric");
  EXPECT_TRUE(client().session.initRole);
  EXPECT_EQ(client().session.loginStatue, 1);

  receive("sys.init", R"({"info": {"bcount": 2}, "gift": [], "chatlist": []})");
  EXPECT_THAT(firedEvents(), ElementsAre("homeinfo", "refresh_chat", "login_succeed", "new_info"));
  EXPECT_EQ(client().player.systemInfo.energyBought, 2);
  // The second sys.init lists no items, and the bag must still hold those it had.
  EXPECT_THAT(client().bag.bodyItems, Not(IsEmpty()));
}

TEST_F(SignIn, BehindABattleOnlyTheModelChanges) {
  battleRun::begin();
  // Put back to false so that the last assertion can tell whether the reply set it again; after
  // the fixture's sign-in it is already true.
  model().session.initRole = false;
  receive("sys.init", R"({"info": {"bcount": 3}})");
  EXPECT_EQ(client().player.systemInfo.energyBought, 3);
  EXPECT_THAT(firedEvents(), ElementsAre("homeinfo", "refresh_chat"));
  EXPECT_THAT(client().mail.newBuddyMails, Not(IsEmpty()));
  EXPECT_FALSE(client().session.initRole);
}

TEST_F(SignIn, CodeFourConnectsAnewWithoutAWord) {
  receive("sys.init", R"({"ret": 4})");
  // The new connection takes several exchanges, so the test waits for sys.init to reach the server
  // before it looks at the commands.
  waitUntil([&] { return !server.received("sys.init").empty(); });
  EXPECT_THAT(server.receivedCommands(), Contains("zone.game"));
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(SignIn, WornItemsAreToldByTheirIds) {
  // Two of the five entries are dropped, the one with id 0 and the prop at -2, which leaves the
  // sword, the coat and the pet.
  receive("sys.enterhome", R"({"list": [{"id": 0}, {"@": "sword", "pos": -1}, {"@": "prop", "pos": -2},
                                        {"@": "coat", "pos": -10}, {"@": "pet", "pos": -9}]})");
  const BagState& bag = client().bag;
  EXPECT_EQ(bag.bodyItems.size(), 3);
  EXPECT_TRUE(bag.getItemByPos<EmhEquipment>(-1));
  EXPECT_TRUE(bag.getItemByPos<EmhCoat>(-10));
  EXPECT_TRUE(bag.getItemByPos<EmhPet>(-9));
  EXPECT_THAT(firedEvents(), Contains("login_succeed"));
}

TEST_F(SignIn, MercenariesAreAskedForFromTheirLevelOnEvenAfterARefusal) {
  expectRefusals({{"sys.init", 3, "error0"}, {"sys.enterhome", 3, "", {"refresh_mercenary"}}});
  g_mer_iLevelUnLockMerOne = 76;
  receive("sys.enterhome");
  EXPECT_EQ(server.received("bud.mercenary").size(), 1);
}

class Switches : public SignedIn {
 protected:
  // Refers to the live model, so each assertion sees the effect of the latest reply without
  // fetching it again.
  const SystemBuff& buff = client().systemBuff;
};

TEST_F(Switches, EachHasItsOwnRuleWhenItIsLeftOut) {
  receive("sys.getbuff", R"({"fcharge": true, "task": true, "exp": true, "pet1": [3, 4], "coat2": [7], "time": 500,
                             "leader": {"uid": 9, "name": "Ada"}, "hon": [1, 2], "wizard": {"p1": [5, 10]}})");
  // The refused ids of pets and coats share one list: [3, 4] from pet1 and [7] from coat2 give 3,
  // 4, 7.
  EXPECT_THAT(g_unConverCoatid, ElementsAre(3, 4, 7));
  EXPECT_EQ(serverClock().reported, 500);
  EXPECT_THAT(g_wizard_vHolyWater, IsEmpty());

  // An empty reply shows the rule for each value: some switches open, task closes, actfb becomes
  // -1, the leader loses the uid but keeps the name, the coat list empties, and the titles and
  // gold times stay as they were.
  receive("sys.getbuff", "{}");
  EXPECT_TRUE(buff.fcharge && buff.exp && buff.arena && client().systemBuff.openNewleague);
  EXPECT_FALSE(buff.task);
  EXPECT_EQ(buff.actfb, -1);
  EXPECT_EQ(buff.leader.uid, 0);
  EXPECT_EQ(buff.leader.name, "Ada");
  EXPECT_THAT(g_unConverCoatid, IsEmpty());
  EXPECT_THAT(client().arenaNew.titleHonour, ElementsAre(1, 2));
  EXPECT_THAT(g_wizard_vGoldTimes, ElementsAre(5, 10));
  EXPECT_EQ(g_coatevo_iRepuCoin, 500);
  EXPECT_EQ(serverClock().reported, 0);

  receive("sys.getbuff", R"({"client": {"arena": true}})");
  EXPECT_TRUE(buff.arena);
  // Once a "client" object is present, a switch missing from it counts as closed: openNewleague
  // was true after the empty reply and is false here.
  EXPECT_FALSE(buff.wizard || client().systemBuff.openNewleague);
}

TEST_F(Switches, ANewStartBeginsWithTheDefaultPricesAndRefusalsOfCoats) {
  receive("sys.getbuff", R"({"pet1": [3], "coatevo": {"lockdia": 30, "cur1": [1, 2, 3]}})");
  EXPECT_EQ(g_coatevo_iLockDia, 30);
  // These tables are globals, so shutting down the services has to reset them: the lock price goes
  // from 30 back to 20 and both lists empty.
  engine::shutDownServices();
  EXPECT_EQ(g_coatevo_iLockDia, 20);
  EXPECT_THAT(g_coatevo_vActivateCurrency1, IsEmpty());
  EXPECT_THAT(g_unConverCoatid, IsEmpty());
}

TEST_F(Switches, TheTransformationIsAskedForOnlyWhileItIsOpen) {
  receive("sys.getbuff");
  receive("sys.getbuff", R"({"client": {}})");
  // Both replies lead to sys.backreward, but only the first to phan.getattr, since the second has
  // a "client" object that names nothing.
  EXPECT_THAT(server.receivedCommands(), ElementsAre("phan.getattr", "sys.backreward", "sys.backreward"));
  // IsSupersetOf pairs each expected element with a different actual one, so naming the event
  // twice demands that it fired twice.
  EXPECT_THAT(firedEvents(), IsSupersetOf({"refresh_buff", "refresh_buff"}));
  expectRefusals({{"sys.getbuff", 3, ""}, {"sys.backreward", 3, ""}});
}

}  // namespace
