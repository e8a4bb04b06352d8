/*
 * Runs replies of the sla module through the client and checks the slaves, the master, the
 * friends' slaves and the reward globals that they change. Most tests load a page with sla.getinfo
 * first, because the later replies only touch entries already listed. They then read firedEvents()
 * once to discard what the page fired, so that the final list holds the actions alone.
 */
#include "client/slave/slave.h"

#include "client/friends/friends.h"
#include "core/config/slave.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Slaves : public SignedIn {
 protected:
  const SlaveState& state = client().slave;
};

TEST_F(Slaves, APageWithoutAMasterOrAListMeansThatThereIsNone) {
  receive("sla.getinfo");
  ASSERT_THAT(state.slaves, SizeIs(2));
  // The time left runs down while the test does, so 95 minutes, or 5700 seconds, is matched to
  // within one second.
  EXPECT_NEAR(state.slaves[1].ltime.left(), 95 * 60, 1);
  EXPECT_EQ(g_slave_iPriceRansom, 30);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_slave", "add_enter_helper:7"));

  receive("sla.getinfo", R"({"@": "enslaved"})");
  EXPECT_EQ(state.masterInfo.id, 3002);
  // The reply for an enslaved player has no list, and the two slaves of the page before must not
  // linger.
  EXPECT_THAT(state.slaves, IsEmpty());
  receive("sla.getinfo", R"({"info": "@slaveInfo"})");
  EXPECT_EQ(state.masterInfo.id, 0);
}

TEST_F(Slaves, TendingAndReleasingTouchOnlyTheSlaveNamed) {
  receive("sla.getinfo", R"({"list": [{"id": 1}, {"id": 2}, {"id": 3}]})");
  firedEvents();
  receive("sla.torture", R"({"uid": 1})");
  receive("sla.comfort", R"({"uid": 3, "repu": 17})");
  receive("sla.release", R"({"uid": 2})");
  // No slave has uid 9: neither slave is changed, yet the event still fires, which makes four
  // events for four replies.
  receive("sla.torture", R"({"uid": 9})");
  ASSERT_THAT(state.slaves, SizeIs(2));
  EXPECT_THAT(std::tie(state.slaves[0].tor, state.slaves[0].com), FieldsAre(true, false));
  // With uid 2 released, index 1 is the slave with id 3, the one that was comforted.
  EXPECT_THAT(std::tie(state.slaves[1].tor, state.slaves[1].com), FieldsAre(false, true));
  EXPECT_EQ(g_slave_iRepRewardComfort, 17);
  EXPECT_THAT(firedEvents(),
              ElementsAre("interact_oneslave", "interact_oneslave", "refresh_slave", "interact_oneslave"));
}

TEST_F(Slaves, ASlaveFlattersAndPaysTheRansom) {
  receive("sla.getinfo", R"({"@": "enslaved"})");
  firedEvents();
  receive("sla.flatter", R"({"repu": 15, "info": {"flatter": true}})");
  receive("sla.ransom", R"({"info": "@noMaster"})");
  EXPECT_EQ(g_slave_iRepRewardFlatter, 15);
  EXPECT_TRUE(state.slaveInfo.flatter);
  EXPECT_EQ(state.masterInfo.id, 0);
  EXPECT_THAT(firedEvents(), ElementsAre("interact_master", "refresh_helper:12", "interact_master"));
}

TEST_F(Slaves, TheDefeatedCanBeCaughtAndOnlyFriendsRescued) {
  receive("sla.getdefeated");
  EXPECT_THAT(state.defeatedUsers.at(0), FieldsAre(3005, 14, "Fenna", false, 0, 0, 76));

  receive("sla.getfriend", R"({"blist": [{"id": 5, "name": "Una"}],
                               "slist": [{"slaveid": 6}, {"slaveid": 5, "masterid": 7, "username": "Nyle"}]})");
  EXPECT_THAT(client().friends.buddies, SizeIs(1));
  // Entries of slist are joined to blist by slaveid: 5 finds Una and takes her master's id and
  // name, while 6 matches no friend and is left out.
  EXPECT_THAT(state.buddySlaves, ElementsAre(FieldsAre(Field(&LUser::name, "Una"), 7, "Nyle")));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_defeated", "buddyslave"));
}

TEST_F(Slaves, Refusals) {
  // Code 12 has its own word for three of these commands, but gives error0 for sla.buycage.
  expectRefusals({{"sla.flatter", 26, "slave_no_flatter"},
                  {"sla.comfort", 12, "slave_not_exist"},
                  {"sla.torture", 12, "slave_not_exist"},
                  {"sla.release", 12, "slave_not_exist"},
                  {"sla.buycage", 12, "error0"}});
}

}  // namespace
