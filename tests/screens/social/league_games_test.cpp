/*
 * Tests the league's two daily games, breaking an egg and beating a drum, for what they send, show
 * and pay. The fixture marks both as still open for today, and the answers take that right away
 * again. Some tests script the answers to reach refusals and waiting, while the later ones let the
 * practice server answer and compare the player's money and other values before and after a press.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "client/league/league.h"
#include "core/config/league.h"
#include "tests/support/game/by_hand.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Today's egg and drum are still to be had.
class LeagueGames : public ByHand {
 protected:
  LeagueGames() {
    model().league.leagueInfo.lottery = model().league.leagueInfo.drum = true;
    routeTable().replace(LayerId::League, [this](const RouteArgument& tab) {
      reopened.push_back(*tab.get<LeagueTab>());
      return Owned<UILayer>();
    });
  }

  std::vector<LeagueTab> reopened;
};

TEST_F(LeagueGames, OneEggIsBrokenAtATimeAndARefusalLeavesTheOthersToBreak) {
  open(LayerId::LeagueEgg);
  // Two different refusals, one after the other. The second press on the same egg is sent only if
  // the first refusal has left it unbroken.
  for (int code : {5, 14}) {
    server.answerNext("lea.lottery", fmt::format(R"({{"ret": {}}})", code));
    press("btn_egg1");
    clearPrompts();
  }
  // The answer is held back so that the tap on egg 4 falls while egg 3 is still waiting. It must
  // be ignored: two refused requests and the held one make three, and the last of them names index
  // 3.
  server.hold("lea.lottery");
  tap("btn_egg3");
  frames(2);
  tap("btn_egg4");
  frames(2);
  server.release("lea.lottery");
  settle();
  EXPECT_EQ(sent("lea.lottery"), 3u);
  EXPECT_EQ(lastRequest("lea.lottery"), (sfs::Object{{"index", 3}}));
}

TEST_F(LeagueGames, ABrokenEggLiftsItsTopOverWhatItHeld) {
  open(LayerId::LeagueEgg);
  const float before = nodeNamed("btn_egg0_up")->y();
  // With lottery false in the answer, the day's egg is used up. The next press is met with a
  // banner, and the count of requests stays at 1.
  server.answerNext("lea.lottery", R"({"info": {"lottery": false}, "list": [{"gold": 2000}]})");
  press("btn_egg0");
  wait(1.5);
  EXPECT_FLOAT_EQ(nodeNamed("btn_egg0_up")->y() - before, 80);

  press("btn_egg2");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "league_egg_no_time"));
  EXPECT_EQ(sent("lea.lottery"), 1u);
}

TEST_F(LeagueGames, ADrumWithoutItsConfigurationShowsNoPriceOrReward) {
  // Three drums, but only two prices and one reward. The third drum has no price and the second no
  // reward, and those labels must stay empty instead of reading past the end of a list.
  g_league_vPriceDrum = {5000, 20};
  g_league_vDrumRepu = {50};
  open(LayerId::LeagueDrum);
  EXPECT_EQ(textOf("bg0_price"), word("leagueWord.plist", "drum_lab_spend") + "5000");
  EXPECT_EQ(textOf("bg1_price"), word("leagueWord.plist", "drum_lab_spend") + "20");
  EXPECT_EQ(textOf("bg2_price"), "");
  EXPECT_EQ(textOf("bg1_reward"), "");

  // A drum needs its price to be beaten, not its reward: drum 1 is asked for, drum 2 is refused
  // without a request.
  press("btn_drum1");
  EXPECT_EQ(lastRequest("lea.drum"), (sfs::Object{{"type", 1}}));
  press("btn_drum2");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "league_drum_no_time"));
  // These lists are global and outlive the test, so they are emptied again before the next one.
  g_league_vPriceDrum = {};
  g_league_vDrumRepu = {};
}

TEST_F(LeagueGames, BothCloseToTheLeaguesActivities) {
  for (LayerId id : {LayerId::LeagueEgg, LayerId::LeagueDrum}) {
    open(id);
    press("btn_close");
  }
  EXPECT_THAT(reopened, ElementsAre(LeagueTab::Activities, LeagueTab::Activities));
}

}  // namespace

namespace {

// The practice server spends and pays what the screens show.
TEST_F(LeagueGames, ADrumCostsItsPriceAndBringsItsReputation) {
  struct Drum {
    int type;
    std::string_view currency;
    int price, reputation;
  };
  for (const Drum& drum : {Drum{0, "gold", 5000, 50}, Drum{1, "diamond", 20, 200}, Drum{2, "diamond", 100, 1000}}) {
    open(LayerId::LeagueDrum);
    // Beating a drum uses up the day's turn, so each pass opens it again. The price is then taken
    // from the currency that belongs to the drum, gold for the first and diamonds for the other
    // two.
    model().league.leagueInfo.drum = true;
    const int money = client().getMyIntVar(drum.currency), reputation = client().getMyIntVar("repu");
    press(fmt::format("btn_drum{}", drum.type));
    EXPECT_EQ(money - client().getMyIntVar(drum.currency), drum.price) << drum.type;
    EXPECT_EQ(client().getMyIntVar("repu") - reputation, drum.reputation) << drum.type;
  }
}

TEST_F(LeagueGames, TheBrokenEggPaysWhatItShows) {
  open(LayerId::LeagueEgg);
  // The amounts are read before the egg is broken, since the checks compare what was gained with
  // the prize kept for egg 3.
  const int gold = client().getMyIntVar("gold"), diamonds = client().getMyIntVar("diamond"),
            stamina = client().getMyIntVar("hp");
  press("btn_egg3");
  const LeagueLotteryReward& prize = client().league.leagueEggItems.at(3);
  EXPECT_EQ(client().getMyIntVar("gold") - gold, prize.gold);
  EXPECT_EQ(client().getMyIntVar("diamond") - diamonds, prize.dia);
  EXPECT_EQ(client().getMyIntVar("hp") - stamina, prize.hp);
  // The prize must hold diamonds or stamina, so that the sums above are not merely comparing zero
  // with zero.
  EXPECT_GT(prize.dia + prize.hp, 0);
}

}  // namespace
