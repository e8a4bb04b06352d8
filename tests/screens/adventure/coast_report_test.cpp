/*
 * Checks what the battle report says at given times of the server's day and for given sets of
 * fights. The live cases go through openLive, which has the map ask for the report of a running
 * battle and lets the answer in as a clock second begins, so that waits can be compared to the
 * second. The finished reports are received and opened directly, without the map. The functions
 * that turn a time of day into a phase and a wait are tested apart, on plain numbers.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/config/system.h"
#include "platform/engine/base/clock.h"
#include "sandbox/host/driver/driver.h"
#include "screens/adventure/coast/battle_window.h"
#include "screens/adventure/coast/def_coast_report_layers.h"
#include "tests/screens/adventure/coast_fixture.h"
#include "ui/list/scroll_list.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The virtual clock starts at noon UTC on 2 June.
constexpr int noonUtc = static_cast<int>(sandbox::Driver::startTime), midnightUtc = noonUtc - 12 * 3600;

class CoastReport : public CoastTest {
 protected:
  /// The battle report as the map shows it while the battle runs, made `minutes` after 20:00 server time. It counts
  /// whole seconds of the clock from its answer, which comes as one begins, once the map has its pictures.
  void openLive(int minutes, std::string_view fights = "[]") {
    // With bat true the map asks for the battle record by itself, so both answers have to be
    // queued before openMap.
    server.answerNext("coast.getinfo", R"({"bat": true, "time": 0})");
    server.answerNext("coast.batrecord", fmt::format(R"({{"leaname": "Iron Tide", "time": {}, "bat": {}}})",
                                                     atServerTime(20, minutes), fights));
    // Without the hold the answer could come at any point within a second, and a wait expected as
    // 20:00 could already read 19:59.
    server.hold("coast.batrecord");
    openMap();
    waitForNextSecond();
    server.release("coast.batrecord");
    waitFor<DefCoastBatReportLayer>();
  }
  static std::string lines() { return textOf("area_report"); }
  /// That time of the server's day, in the zone that it told the game.
  static int atServerTime(int hour, int minute) {
    // With the server eight hours east, 20:10 is midnight UTC plus 12 h 10 min. Minutes past 59
    // simply run on: 20 and 61 make 21:01.
    return midnightUtc + (hour - g_server_timezone) * 3600 + minute * 60;
  }
};

TEST(CoastBattleWindow, ThePhaseAndTheWaitFollowTheServersTimeOfDay) {
  struct Row {
    int hour, minute, second;
    int phase, left;
  };
  // Phase 0 is the time outside the battle, before 20:00 and again from 21:00. The wait runs to
  // the end of the phase: phase 1 ends at 20:30, so 1200 s are left at 20:10, and phase 3 ends at
  // 20:40, so 180 s are left at 20:37. Phase 7 has nothing more to wait for.
  for (const Row row : {Row{19, 59, 59, 0, 0}, Row{20, 0, 0, 1, 1800}, Row{20, 10, 0, 1, 1200}, Row{20, 37, 0, 3, 180},
                        Row{20, 54, 30, 6, 30}, Row{20, 55, 0, 7, 0}, Row{21, 0, 0, 0, 0}}) {
    const coast::BattleMoment moment = coast::battleMomentAt(row.hour * 3600 + row.minute * 60 + row.second);
    EXPECT_EQ(moment.phase, row.phase) << row.hour << ":" << row.minute;
    EXPECT_EQ(moment.secondsLeft, row.left) << row.hour << ":" << row.minute;
  }
  // Sent at 12:10 UTC and read 70 s later: 20:11:10 eight hours east, whatever the device's own zone.
  EXPECT_EQ(coast::serverTimeOfDay(noonUtc + 600, 1000, 1070, 8), 20 * 3600 + 11 * 60 + 10);
  // Midnight UTC is 19:00 of the day before in a zone five hours west: the sum is -18000 s and has
  // to wrap round to 68400.
  EXPECT_EQ(coast::serverTimeOfDay(0, 0, 0, -5), 19 * 3600);
}

TEST_F(CoastReport, BeforeTheFirstAttackTheLeagueIsPreparingInAnyZone) {
  // The offsets are in seconds: none, 5:30 east and 9:30 west. The same wait is expected in all
  // three, because it follows the server's zone and not the device's.
  for (const int zone : {0, 5 * 3600 + 1800, -(9 * 3600 + 1800)}) {
    engine::wallClock().setZoneOffset(zone);
    openLive(10);
    EXPECT_THAT(lines(), HasSubstr("Iron Tide"));
    EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_preorder")));
    // This 20:00 is a wait of twenty minutes, from 20:10 to the first attack at 20:30, and not a
    // time of day.
    EXPECT_THAT(textOf("area_total"), HasSubstr("Team 1 is attacked in 20:00")) << zone;
    EXPECT_TRUE(client().coast.summary.bat) << zone;
    // Both the report and what lies under it are closed, so that the next round opens the map
    // afresh.
    press("DefCoastBatReportLayer/btn_close");
    press("btn_close");
  }
}

TEST_F(CoastReport, DuringTheAttacksEachTeamsResultFollowsAndTheWaitRunsOn) {
  engine::wallClock().setZoneOffset(5 * 3600 + 1800);
  // At 20:37 phase 3 is running, so team 3 is the next one attacked, at 20:40, three minutes on.
  openLive(37, R"([{"team": 1, "win": true, "fname": "a", "time": 1}])");
  EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_win")));
  EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_bat_ing")));
  // The report is drawn again once a second of frames, which may fall anywhere in a second of the clock: it shows
  // each second's wait in turn.
  std::vector<std::string> waits{textOf("area_total")};
  waitUntil(
      [&waits] {
        // Keeps a text only when it differs from the last one, so redraws within the same second
        // add nothing, while a second left out would show as a gap in the three waits.
        if (std::string now = textOf("area_total"); now != waits.back()) waits.push_back(std::move(now));
        return waits.size() == 3;
      },
      3);
  EXPECT_THAT(waits, ElementsAre(HasSubstr("Team 3 is attacked in 03:00"), HasSubstr("Team 3 is attacked in 02:59"),
                                 HasSubstr("Team 3 is attacked in 02:58")));
}

TEST_F(CoastReport, TheLastAttackCountsDownToTheEndAndThenTheFinalReportShows) {
  openLive(54);
  EXPECT_THAT(textOf("area_total"), HasSubstr("The battle ends in 01:00"));
  // One second more than the wait of 01:00, to be past the end at 20:55.
  wait(61);
  // openLive was given no fights, hence the text for a league that sent nobody. Its first six
  // characters are left out of the comparison, and substr throws if the word is shorter than that.
  EXPECT_THAT(textOf("area_total"), HasSubstr(coastWord("word_report_total_no_body").substr(6)));
}

TEST_F(CoastReport, OutsideTheWindowTheLiveViewStops) {
  // 61 minutes after 20:00 is 21:01, which is phase 0: the battle's flag must fall and the lines
  // must be empty.
  openLive(61);
  EXPECT_FALSE(client().coast.summary.bat);
  EXPECT_EQ(lines(), "");
}

TEST_F(CoastReport, TheFinalReportSumsUpTheFiveTeams) {
  struct Row {
    std::string_view fights;
    std::string expected;
  };
  // The four wins that the first two rows share. The fifth team alone decides between the next
  // difficulty and the count of teams held.
  const std::string won =
      R"({"team": 1, "win": true, "fname": "a", "time": 1}, {"team": 2, "win": true, "fname": "b", "time": 1},
    {"team": 3, "win": true, "fname": "c", "time": 1}, {"team": 4, "win": true, "fname": "d", "time": 1})";
  for (const auto& [fights, expected] :
       {std::pair<std::string, std::string>{"[" + won + R"(, {"team": 5, "win": true, "fname": "e", "time": 1}])",
                                            "Next: difficulty 20."},
        {"[" + won + "]", "held 4 of the five teams"},
        {"[]", "sent nobody"}}) {
    server.answerNext("coast.batrecord",
                      fmt::format(R"({{"leaname": "Iron Tide", "dif": 20, "difup": 20, "bat": {}}})", fights));
    receive("coast.batrecord");
    open(LayerId::DefCoastBatReport);
    EXPECT_THAT(textOf("area_total"), HasSubstr(expected));
    press("DefCoastBatReportLayer/btn_close");
  }
}

TEST_F(CoastReport, AMissingTeamHasNoReplay) {
  // One record, a loss of team 2. The teams without a record must read as absent, and a win must
  // not appear for them.
  server.answerNext("coast.batrecord",
                    R"({"leaname": "Iron Tide", "bat": [{"team": 2, "win": false, "fname": "b", "time": 9}]})");
  receive("coast.batrecord");
  open(LayerId::DefCoastBatReport);
  EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_no_body")));
  EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_lose")));
  EXPECT_THAT(lines(), Not(HasSubstr(coastWord("word_report_win"))));
}

TEST_F(CoastReport, AReplayComesBackToTheMapWithTheReportOverIt) {
  receive("coast.batrecord");
  open(LayerId::DefCoastBatReport);
  auto* rows = dynamic_cast<ScrollList*>(nodeNamed("area_report")->children().front());
  ASSERT_EQ(rows->getSubNodeCount(), 5);
  // Held so that the replay does not start: the request is what is checked here, and the return
  // from the battle is made by hand below.
  server.hold("bat.getvedio");
  tap(dynamic_cast<UILayer*>(rows->getSubNodeByIndex(0))->find("btn_check"));
  settle();
  // The replay is asked for by the file name and time of the fight in the tapped row, which is the
  // first one of the report.
  EXPECT_EQ(lastRequest("bat.getvedio"),
            (sfs::Object{{"fname", "coast-1"}, {"time", client().coast.report.bat.at(0).time}, {"type", 18}}));

  open(SceneId::DefCoastBatReport, SceneId::Battle);
  ASSERT_NE(waitFor<DefCoastBatReportLayer>(), nullptr);
  // From the records that the battle began with.
  EXPECT_THAT(lines(), HasSubstr(coastWord("word_report_lose")));
  // The report that comes back is drawn from the records kept in the client, without asking again.
  // The one passed in with receive does not count as sent.
  EXPECT_EQ(sent("coast.batrecord"), 0u);
}

TEST_F(CoastReport, AReportAskedForAfterTheReplayTakesThePlaceOfTheOneThatCameBack) {
  receive("coast.batrecord");
  open(SceneId::DefCoastBatReport, SceneId::Battle);
  ASSERT_NE(waitFor<DefCoastBatReportLayer>(), nullptr);
  receive("coast.batrecord");
  int reports = 0;
  // Walks the whole scene, because shown would be content with one report and could not tell that
  // there are two. The lambda takes itself as a parameter since it cannot call itself by name.
  const auto count = [&reports](const auto& self, const Node& node) -> void {
    if (dynamic_cast<const DefCoastBatReportLayer*>(&node)) ++reports;
    for (const Node* child : node.children()) self(self, *child);
  };
  count(count, scene());
  EXPECT_EQ(reports, 1);
}

TEST_F(CoastReport, TheLeaguesBattlesAreWordedFromTheirDifficultiesAndWins) {
  receive("coast.leainfo");
  open(LayerId::DefCoastLeaInfo);
  EXPECT_EQ(textOf("lab_hon"), "18600/42000");
  EXPECT_EQ(textOf("lab_curbat"), "Difficulty 7, 4 teams held");
  // Difficulty and wins both at 0 stand for a battle that the league did not join. The pop-up is
  // opened again so that it reads the changed values.
  model().coast.leaInfo.lastdif = model().coast.leaInfo.lastwin = 0;
  open(LayerId::DefCoastLeaInfo);
  EXPECT_EQ(textOf("lab_lastbat"), coastWord("word_report_no_join"));
}

}  // namespace
