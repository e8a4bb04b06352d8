/*
 * Checks the line-ups of hired friends, system mercenaries and the team, along with hiring for
 * boss rooms. Requests sent through MercenaryRequests and HiringRequests are answered by the test
 * server, and settle is called before the state is read. Other tests push partial replies with
 * receive, to tell which lists stay and which events are fired. The line-ups live in the model's
 * mercenary state, while room users and the hero on display belong to other parts of the client.
 */
#include "client/mercenary/mercenary.h"

#include "client/battle/battle.h"
#include "client/mercenary/hiring_requests.h"
#include "client/mercenary/mercenary_requests.h"
#include "client/rooms/rooms.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class MercenaryReplies : public SignedIn {
 protected:
  MercenaryState& mercenary = model().mercenary;
};

TEST_F(MercenaryReplies, EveryLineUpFollowsItsRequests) {
  constexpr int me = sandbox::veteran::roleId;
  // Hire, fire and exchange must be applied in the order sent. The friends stand at me, 0, 3003
  // before places 0 and 2 are exchanged, which gives 3003, 0, me. In the same way the system
  // line-up goes from me, 0, 9004 to me, 9004, 0, and the team from me, 0, 9005 to 0, me, 9005.
  MercenaryRequests::sendBuddyHire(3003, 2);
  MercenaryRequests::sendBuddyFire(3002);
  MercenaryRequests::sendBuddyExchange(0, 2);
  HiringRequests::sendBuddySysHire(9004, 2);
  HiringRequests::sendBuddySysFire(1);
  HiringRequests::sendBuddySysExchange(1, 2);
  HiringRequests::sendTeamSysFire(1);
  HiringRequests::sendTeamSysHire(9005, 2);
  HiringRequests::sendTeamSysExchange(0, 1);
  HiringRequests::sendTeamUserExchange(1, 2);
  HiringRequests::sendTeamEquipSkill(33, 17);
  HiringRequests::sendTeamUnequipSkill(1);
  settle();
  EXPECT_THAT(mercenary.mercenaryIds, ElementsAre(3003, 0, me));
  EXPECT_THAT(mercenary.sysMercenaryInfo.hire, inOrder(&SystemMercenaryHire::id, me, 9004, 0));
  EXPECT_THAT(mercenary.teamInfo.hire, inOrder(&SystemMercenaryHire::id, 0, me, 9005));
  // Exchanging places 1 and 2 turns 0, 1, 2 into 0, 2, 1.
  EXPECT_THAT(mercenary.teamInfo.users, ElementsAre(0, 2, 1));
  EXPECT_EQ(mercenary.teamInfo.skills.at(1), 0);
  EXPECT_EQ(mercenary.teamInfo.skills.at(17), 33);
}

TEST_F(MercenaryReplies, AListThatIsLeftOutStaysAndSomeOfItsEventsWithIt) {
  receive("bud.sysinfo", R"({"list": [{"mid": 1, "cid": 20005}], "hire": [{"id": 1}], "num": 2, "gold": 70})");
  receive("team.sysinfo");
  // Drops the events of the two full replies, so that the first row is compared with its own.
  firedEvents();

  // The rows run on one shared state and build on each other. The hire list goes from 3 to 4, the
  // second row leaves the mercenaries on offer alone, and bud.syshire raises the price from 70 to
  // 90.
  const struct {
    std::string_view command, reply;
    std::vector<std::string> events;
  } cases[] = {
      {"bud.sysinfo",
       R"({"list": [{"mid": 1, "cid": 20005}], "hire": [{"id": 3}]})",
       {"refresh_mercenary", "refresh_buddy", "refresh_system_mercenary_price"}},
      {"bud.sysinfo",
       R"({"hire": [{"id": 4}]})",
       {"refresh_mercenary", "refresh_buddy", "refresh_system_mercenary_price"}},
      {"bud.syshire", R"({"gold": 90})", {"refresh_system_mercenary_price"}},
      {"bud.sysexchange", "{}", {}},
      {"team.sysinfo", "{}", {"refresh_team_mercenary", "hire_team_mercenary"}},
      {"team.userinfo", "{}", {"hire_team_mercenary"}},
      {"team.skillinfo", "{}", {"refresh_equed_team_skill"}},
  };
  for (const auto& row : cases) {
    receive(row.command, row.reply);
    // An empty list of events is a real expectation: bud.sysexchange with nothing in it must stay
    // silent.
    EXPECT_EQ(firedEvents(), row.events) << row.command;
  }
  // The entry sent with cid 20005 has icon 5, and it is still there although the later replies
  // left the list out.
  EXPECT_THAT(mercenary.sysMercenaryInfo.list, ElementsAre(Field(&LUser::icon, 5)));
  EXPECT_THAT(mercenary.sysMercenaryInfo.hire, inOrder(&SystemMercenaryHire::id, 4));
  EXPECT_EQ(mercenary.sysMercenaryInfo.gold, 90);
  EXPECT_EQ(mercenary.teamInfo.list.size(), 6);
  EXPECT_FALSE(mercenary.sysMercenaryInfo.init || mercenary.teamInfo.init);
}

TEST_F(MercenaryReplies, TheTwoTogglesSettleAStrangeValueDifferently) {
  // From the strange value 5 the friends' toggle settles on 0 and the team's on 1. From there both
  // switch normally, 0 to 1 and 1 to 0.
  mercenary.merpos = mercenary.teampos = 5;
  receive("bud.change");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "user_mercenary"));
  receive("team.change");
  EXPECT_EQ(std::pair(mercenary.merpos, mercenary.teampos), std::pair(0, 1));
  receive("bud.change");
  receive("team.change");
  EXPECT_EQ(std::pair(mercenary.merpos, mercenary.teampos), std::pair(1, 0));
}

TEST_F(MercenaryReplies, ABossRoomHiresAndDismissesOneAtATime) {
  const RoomsState& rooms = client().rooms;
  receive("sr.merinfo");
  // Receiving the list is what clears the stale mark.
  EXPECT_FALSE(rooms.serverRoomMercenaryStale);
  receive("sr.hire", R"({"rid": 8, "users": [{"id": 1}, {"id": 2}, {"id": 1}]})");
  // Mercenary 1 was hired twice. Dismissing it removes the first match, so 1, 2, 1 becomes 2, 1.
  receive("sr.fire", R"({"mid": 1})");
  EXPECT_EQ(rooms.serverRoomId, 8);
  EXPECT_THAT(rooms.serverRoomUsers, ElementsAre(Field(&UserBase::id, 2), Field(&UserBase::id, 1)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_mercenarylist", "refresh_userlist", "refresh_mercenarylist",
                                         "refresh_userlist", "refresh_mercenarylist"));
}

TEST_F(MercenaryReplies, AMercenaryCanBeLookedAt) {
  HiringRequests::sendBuddyMerInfo(9001, 0);
  settle();
  // The level 0 has to be sent along and not left out as if it were missing.
  EXPECT_EQ(lastRequest("bud.merinfo"), (sfs::Object{{"mid", 9001}, {"lv", 0}}));
  EXPECT_EQ(client().battle.shownHero.sName, "Ashblade");
  EXPECT_THAT(firedEvents(), ElementsAre("show_roleinfo_2"));
}

TEST_F(MercenaryReplies, Refusals) {
  // For bud.fire code 11 passes without a message, while code 12 gets the general error.
  expectRefusals({{"bud.hire", 5, "buddy_hire_level"},
                  {"bud.fire", 11, ""},
                  {"bud.fire", 12, "error0"},
                  {"team.change", 3, "error0"},
                  {"sr.hire", 8, "room_join_full"}});
}

}  // namespace
