/*
 * Tests the replies and pushes of the risk runs: the stored run, its runners, the boost and its
 * queue, and the prompts about loot. A reply is fed in, then the state is read through a constant
 * reference and the fired events are compared in order. One test also sends a real request and
 * lets the server answer it.
 */
#include "client/risk/risk.h"

#include "client/risk/risk_requests.h"
#include "core/config/risk.h"
#include "core/constants/events/adventure.h"
#include "core/event_bus.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Risk : public SignedIn {
 protected:
  // For reading; a test that has to prepare the state writes through model() instead.
  const RiskState& risk = client().risk;
};

TEST_F(Risk, ThePricesAreInBeforeTheScreenHearsOfTheRun) {
  engine::Object screen;
  int quotedPrice = 0;
  // The price is noted while the event is being handled. Read after the reply it would be 800 in
  // either order, so the check would not show whether params are applied before the event. A
  // quotedPrice still at 0 would mean that the event came too early or not at all.
  subscribe(screen, event::refreshRiskInfo, [&] { quotedPrice = g_risk_iBoostPrice; });
  receive("risk.enter", R"({"info": "@riskInfo", "boost": "@corvinsBoost", "list": "@riskRunners", "tune": "@riskCards",
                           "params": {"boost": 800}})");
  EXPECT_EQ(quotedPrice, 800);
  // Values that begin with @ stand for prepared samples: neither the eight runners nor uid 3002 is
  // spelled out in the reply.
  EXPECT_EQ(risk.riskUsers.size(), 8);
  EXPECT_EQ(risk.riskBoostInfo.uid, 3002);
  EXPECT_THAT(firedEvents(),
              ElementsAre("refresh_roleinfo", "refresh_riskinfo", "add_enter_helper:2", "refresh_riskusers"));

  // The same run without a boost key: the boost of 3002 must be cleared, not kept.
  receive("risk.getinfo", R"({"info": "@riskInfo"})");
  EXPECT_EQ(risk.riskBoostInfo.uid, 0);
}

TEST_F(Risk, EachReplyStoresTheRunAndFiresItsEvents) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
      {"risk.getinfo", {"refresh_riskinfo", "add_enter_helper:2"}},
      {"risk.explore", {"refresh_roleinfo", "refresh_riskcall"}},
      {"risk.summon", {"refresh_roleinfo", "refresh_riskcall"}},
      {"risk.bless", {"refresh_riskcall"}},
      {"risk.clearcd", {"refresh_riskcall"}},
      {"risk.speedup", {"refresh_riskcall"}},
      {"risk.rob", {}},
      {"risk.start", {"refresh_riskinfo", "refresh_riskusers"}},
      {"risk.finish", {"refresh_roleinfo", "refresh_riskcall", "refresh_riskusers"}}};
  for (const auto& [command, events] : cases) {
    // All the commands get the same reply, so without this reset a ride of 3 could be left over
    // from the command before.
    model().risk.riskInfo = {};
    receive(command, R"({"info": {"ride": 3}, "tune": {"risk1": 1}, "gold": 5})");
    EXPECT_EQ(risk.riskInfo.ride, 3) << command;
    // Reading the events also empties the record, which keeps the commands apart. risk.rob stores
    // the run like the others but fires nothing.
    EXPECT_EQ(firedEvents(), events) << command;
  }
}

TEST_F(Risk, TheLootIsToldWhenARunEndsOrIsRobbed) {
  const std::string finished = word("warningWord.plist", "risk_finish", 1200, 35);
  receive("risk.speedup", R"({"gold": 1200, "repu": 35, "list": [{"id": 4, "icon": 5, "ride": 2}]})");
  EXPECT_EQ(shownWarning(), finished);
  EXPECT_THAT(risk.riskUsers, ElementsAre(FieldsAre(4, 5, 2)));

  clearPrompts();
  // The push gives the same text as risk.speedup but as a banner, and its ret of 3 does not stop
  // it.
  receive("rec.riskfinish", R"({"ret": 3, "gold": 1200, "repu": 35})");
  EXPECT_EQ(shownBanner(), finished);
  clearPrompts();
  receive("rec.riskrob");
  EXPECT_EQ(shownBanner(), "Morgana has robbed you of 4500 gold and 6 reputation.");

  RiskRequests::sendRiskCheckUser(3004);
  // Lets the request reach the server and the answer come back; before that the target is not
  // filled in.
  settle();
  EXPECT_THAT(risk.riskTarget, FieldsAre(3004, "Morgana", 68, 2, 6100, 12, 8, 1));
}

TEST_F(Risk, ABoostRunsAtOnceOrQueues) {
  receive("risk.boost", R"({"boost": "@corvinsBoost", "open": false})");
  receive("risk.boost", R"({"boost": "@corvinsBoost", "open": true})");
  receive("risk.getsummon");
  receive("risk.opensum", R"({"id": 2, "dia": 900})");
  receive("risk.opensum", "{}");
  // The last risk.opensum carries no id and adds no entry, yet the five replies leave five events.
  EXPECT_THAT(risk.riskBoostQueue.sums, ElementsAre(FieldsAre(1, 800), FieldsAre(2, 900)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_riskinfo", "enter_boostqueue", "refresh_boostqueue",
                                         "refresh_boostqueue", "refresh_boostqueue"));

  receive("rec.getsumuser", R"({"time": 60, "users": [{"uid": 7, "name": "Liv"}]})");
  // The uid and name of the earlier boost give way to 0 and an empty name. Liv's third field is
  // not in the reply and falls back to 1. The time is skipped here because it is a running clock,
  // read on its own below.
  EXPECT_THAT(risk.riskBoostInfo, FieldsAre(0, IsEmpty(), testing::_, ElementsAre(FieldsAre(7, "Liv", 1))));
  // Counted from its arrival.
  EXPECT_EQ(risk.riskBoostInfo.time.left(), 60);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_riskinfo", "refresh_riskusersboost"));
}

TEST_F(Risk, Refusals) {
  // Code 12 has a text for each command that gives it here, and risk.rob tells 12 from 26.
  expectRefusals({{"risk.explore", 8, "risk_refresh_full"},
                  {"risk.summon", 8, "risk_refresh_full"},
                  {"risk.chkuser", 12, "risk_check_noexist"},
                  {"risk.rob", 12, "risk_rob_noexist"},
                  {"risk.rob", 26, "risk_rob_empty"},
                  {"risk.boost", 26, "risk_boost_invalid"},
                  {"risk.opensum", 8, "risk_queue_full"},
                  {"risk.adddia", 12, "risk_queue_no_exist"},
                  {"rec.getsumuser", 3, "error0"}});
}

}  // namespace
