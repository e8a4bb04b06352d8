#include "client/player/player.h"
#include "core/config/system.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Allowances : public SignedIn {
 protected:
  /// The amounts of the gains that are floating up, each behind the digit strip's sign.
  std::vector<std::string> gainsAfter(double seconds) {
    wait(seconds);
    return texts();
  }

  static constexpr double untilGainsAreGone = 5;
};

TEST_F(Allowances, EachCountsItselfShowsItsGainAndTellsItsScreens) {
  const struct {
    std::string_view command;
    std::vector<std::string> events, gains;
  } cases[] = {
      {"sys.recoverhp", {"homeinfo"}, {}},
      {"sys.givehp", {"homeinfo", "eat_giveHpCd"}, {}},
      {"sys.buyhp", {"homeinfo", "refresh_helper:15"}, {}},
      {"sys.exgold", {"homeinfo", "exgold", "refresh_helper:2"}, {":5000"}},
      {"sys.batchgold", {"homeinfo", "exgold", "refresh_helper:2"}, {":777"}},
      {"sys.loginrwd", {"homeinfo"}, {":20"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.command);
    receive(row.command, R"({"gold": 777, "info": {"bcount": 2, "excount": 3, "givecd": 600, "sign1": false}})");
    EXPECT_EQ(firedEvents(), row.events);
    EXPECT_EQ(gainsAfter(0.1), row.gains);
    if (!row.gains.empty()) wait(untilGainsAreGone);
  }
  const PlayerState& player = client().player;
  EXPECT_EQ(player.systemInfo.energyBought, 2);
  EXPECT_EQ(player.systemInfo.goldExchanges, 3);
  EXPECT_EQ(player.systemInfo.giveHp.seconds, 600);
  EXPECT_FALSE(player.loginInfo.diamondGiftReady);
}

TEST_F(Allowances, TheOnlineRewardShowsWhatItsStepGivesWithoutPausesForTheRest) {
  g_sys_vGoldLogin = {100, 0};
  g_sys_vDiaLogin = {1, 20};
  g_sys_vCouponLogin = {1, 5};
  for (const int step : {-1, 2}) {
    receive("sys.inlinerwd", fmt::format(R"({{"info": {{"inline": {}}}}})", step));
    EXPECT_THAT(firedEvents(), ElementsAre("homeinfo", "loginreward", "refresh_helper:1"));
    EXPECT_THAT(gainsAfter(0.1), IsEmpty());
  }

  receive("sys.inlinerwd", R"({"info": {"inline": 1}})");
  EXPECT_THAT(gainsAfter(0.1), ElementsAre(":20"));
  EXPECT_THAT(gainsAfter(0.75), ElementsAre(":20", ":5"));
}

}  // namespace
