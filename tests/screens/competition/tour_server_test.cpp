/*
 * Tests the tournament between servers in its two views: the star, which names the final places,
 * and the bracket behind it, each with one tab for servers and one for teams. Tests open the scene
 * themselves, after setting whatever the opening depends on, such as the teams' switch or the
 * remembered tab. The tab is shared state in the client's tour model: a replay stores it, and the
 * bracket opened afterwards reads it. Later answers are pushed into the open scene to see it
 * redraw.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "core/lists.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/render/frame_cache.h"
#include "screens/competition/tour/tour_race_layer.h"
#include "screens/competition/tour/tour_rules.h"
#include "screens/competition/tour/tour_server_main_layer.h"
#include "screens/competition/tour/tour_server_race_layer.h"
#include "screens/competition/tour/tour_team_layer.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/figure_paths.h"
#include "ui/router/route_table.h"

namespace {

using sfs::Object;

// The last tournament between servers, its third, is over: Stormhaven beat Frostgate in the final, Highmoor and
// Emberfall lost the semi-finals. Across servers, Corvin's team won the teams' second, against Brynja's.
class TourServers : public ByHand {
 protected:
  // Left to each test rather than to a constructor, because some must change the model or the
  // remembered tab before the scene opens.
  void openScene(SceneId id = SceneId::TourServer) {
    open(id);
    settle();
  }
  // Collects the labels under the star; callers compare the names without regard to order.
  static std::vector<std::string> names() {
    std::vector<std::string> shown;
    for (Label* label : sandbox::allShown<Label>(nodeNamed("layer_star"))) shown.push_back(label->text());
    return shown;
  }
};

TEST_F(TourServers, TheStarNamesEachPlaceThatAMatchDecided) {
  openScene();
  EXPECT_EQ(sent("tour.server"), 1u);
  EXPECT_EQ(sent("serteamtour.getinfo"), 1u);
  auto* star = shown<TourServerMainLayer>();
  ASSERT_NE(star, nullptr);
  // Champion and runner-up come first, then the losers of the semi-finals, the quarter-finals and
  // the first round: 1, 1, 2, 4 and 8 places, sixteen in all. Servers 1 and 2 are Stormhaven and
  // Frostgate, 4 and 3 are Highmoor and Emberfall.
  const std::array<int, 16> servers{1, 2, 4, 3, 8, 5, 7, 6, 16, 9, 13, 12, 15, 10, 14, 11};
  EXPECT_EQ(star->placeIds(), servers);
  EXPECT_EQ(names().size(), 16u);

  // The teams: the champion's own semi-final leaves the runner-up to the other one.
  press("btn_team");
  EXPECT_EQ(star->placeIds()[0], 3002);
  EXPECT_EQ(star->placeIds()[1], 3001);
  EXPECT_EQ(star->placeIds()[2], Utility::getSelfId());
  EXPECT_EQ(star->placeIds()[3], 3003);
}

TEST_F(TourServers, AnUndecidedMatchPlacesNobodyAndWithoutAFinalThereIsNoLastBracket) {
  openScene();
  auto* star = shown<TourServerMainLayer>();
  receive("tour.server", R"({"season": 3, "info": {"final": [{"id1": 1, "name1": "Stormhaven", "id2": 2,
      "name2": "Frostgate", "win": 0}], "semi": [{"id1": 1, "name1": "Stormhaven", "id2": 4, "name2": "Highmoor",
      "win": 1}, {"id1": 2, "name1": "Frostgate", "id2": 3, "name2": "Emberfall", "win": 2}]}})");
  // Going to the other tab and back makes the star draw the servers again from the answer just
  // received.
  press("btn_team");
  press("btn_person");
  // The final with win 0 leaves its two places at 0, while the decided semi-finals still place
  // their losers, 4 and 3.
  EXPECT_EQ(star->placeIds()[0], 0);
  EXPECT_EQ(star->placeIds()[1], 0);
  EXPECT_EQ(star->placeIds()[2], 4);
  EXPECT_EQ(star->placeIds()[3], 3);
  EXPECT_THAT(names(), testing::UnorderedElementsAre("Highmoor", "Emberfall"));

  receive("tour.server", R"({"season": 3, "info": {}})");
  press("btn_team");
  press("btn_person");
  EXPECT_THAT(names(), testing::IsEmpty());
  press("btn_tour_pre");
  EXPECT_EQ(shown<TourServerRaceLayer>(), nullptr);
}

TEST_F(TourServers, APlanetSlidesOutItsPlayersAndATouchOnNothingPutsThemAway) {
  openScene();
  press("btn_rank_0");
  EXPECT_TRUE(isShown("bg_info0"));
  EXPECT_THAT(texts(nodeNamed("bg_info0")), testing::ElementsAre(client().tour.serverTourTeams.at(1)[0].name));
  EXPECT_FALSE(isShown("bg_server_name"));
  // A second touch on the same planet does not put the players away; the fourth one's plate is on
  // show.
  press("btn_rank_0");
  EXPECT_TRUE(isShown("bg_info3"));
  press(Point{700, 600});
  // The plates slide, so they are looked at only after some time has passed.
  wait(1);
  EXPECT_FALSE(isShown("bg_info0"));

  // A team shows its server above its members.
  press("btn_team");
  press("btn_rank_0");
  EXPECT_TRUE(isShown("bg_server_name"));
  EXPECT_FALSE(isShown("bg_info0"));
  EXPECT_THAT(texts(nodeNamed("bg_info1")), testing::ElementsAre("Corvin"));
}

TEST_F(TourServers, WithoutTheTeamsSwitchOnlyTheServersAreAskedFor) {
  // The switch has to be off before the scene opens, as the opening is what sends the requests.
  model().systemBuff.tst = false;
  openScene();
  EXPECT_EQ(sent("tour.server"), 1u);
  EXPECT_EQ(sent("serteamtour.getinfo"), 0u);
  EXPECT_FALSE(isShown("btn_team"));
}

TEST_F(TourServers, TheBracketsTabsReplayTheirOwnKindAndComeBackToTheirTab) {
  openScene();
  press("btn_tour_pre");
  ASSERT_NE(shown<TourServerRaceLayer>(), nullptr);
  EXPECT_EQ(shown<TourServerMainLayer>(), nullptr);
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 4u);  // Stormhaven's four players
  EXPECT_EQ(nodeNamed("layer_cur_race")->children().size(), 1u);
  std::vector<SceneId> origins;
  // Puts an empty scene in place of the battle, so that a replay needs no real fight, and notes
  // from which scene each was started. The lambda holds the list by reference, so the list must
  // outlive the presses below.
  routeTable().replace(SceneId::Battle, [&origins](SceneId origin) {
    origins.push_back(origin);
    return make<Scene>();
  });
  press("btn_8_0");
  EXPECT_EQ(lastRequest("bat.getvedio")["type"], 15);
  EXPECT_EQ(client().tour.serverTab, 1);

  // The replay has left for the battle scene, so everything is opened afresh for the other tab.
  openScene();
  press("btn_tour_pre");
  press("btn_team");
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 3u);  // Corvin's team
  for (int match = 0; match < 8; ++match) EXPECT_TRUE(isShown(fmt::format("btn_8_{}", match))) << match;
  press("btn_8_0");
  EXPECT_EQ(lastRequest("bat.getvedio")["type"], 25);
  EXPECT_EQ(client().tour.serverTab, 2);
  // Both replays start from the bracket's scene and not from the star's, which is where the player
  // is to come back to.
  EXPECT_THAT(origins, testing::ElementsAre(SceneId::TourServerRace, SceneId::TourServerRace));
}

TEST_F(TourServers, AfterAReplayTheSceneOpensTheBracketOnTheTabOfTheReplay) {
  tourServer::rememberTab(2);
  openScene(SceneId::TourServerRace);
  ASSERT_NE(shown<TourServerRaceLayer>(), nullptr);
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 3u);
  EXPECT_EQ(nodeNamed("layer_cur_race")->children().size(), 1u);
  // A first season that is not running has nothing to show, so the season drawn before must be
  // removed.
  receive("serteamtour.getinfo", R"({"season": 1, "isstart": false, "info": {}})");
  EXPECT_TRUE(nodeNamed("layer_cur_race")->children().empty());
  // Not running: closing leads back to the star, on the same tab.
  receive("serteamtour.getinfo");
  press("btn_close");
  ASSERT_NE(shown<TourServerMainLayer>(), nullptr);
  EXPECT_EQ(shown<TourServerMainLayer>()->placeIds()[0], 3002);
}

// A reply or a tab draws its bracket as the opening does, once the heads' sheets are read, a few a frame: the teams'
// reply, after the sheets were let go, reads none in the frame that hears it and draws the same bracket after.
TEST_F(TourServers, ABracketDrawnAnewReadsItsHeadsOverTheFramesBeforeIt) {
  tourServer::rememberTab(2);
  openScene(SceneId::TourServerRace);
  ASSERT_EQ(nodeNamed("winner_bg")->children().size(), 3u);
  std::vector<int> coats;
  for (const TourBattle& match : client().tour.userTourStages.eight) {
    for (int coat : {match.icon1, match.icon2}) Utility::addValueToVector(coats, coat);
  }
  // With at most four sheets read in a frame, more than eight heads need at least three frames;
  // fewer would hardly show the reading being spread.
  ASSERT_GT(coats.size(), 8u);
  const auto read = [&coats] {
    return std::ranges::count_if(coats, [](int coat) { return Utility::hasCoatImages(0, coat); });
  };
  // The handle turns empty when its node is destroyed, which marks the frame in which the new
  // bracket has replaced the old one.
  const Handle<Node> oldChampion = nodeNamed("winner_bg")->children().front();
  // Lets every sheet go, so that the heads must be read again and the first count is 0.
  engine::frameCache().clear();

  server.pushSample("serteamtour.getinfo");
  std::vector<long> readByFrame{read()};
  // Runs frame by frame until the old champion is gone; the limit of 20 ends the loop should that
  // never happen, and the next check then fails.
  for (int frame = 0; frame < 20 && oldChampion; ++frame) {
    frames(1);
    readByFrame.push_back(read());
  }
  EXPECT_FALSE(oldChampion);
  EXPECT_EQ(readByFrame.front(), 0);
  // The last count belongs to the frame of the redraw, by which all heads must have been read.
  EXPECT_EQ(readByFrame.back(), std::ssize(coats));
  for (std::size_t frame = 1; frame < readByFrame.size(); ++frame) {
    EXPECT_LE(readByFrame[frame] - readByFrame[frame - 1], 4) << testing::PrintToString(readByFrame);
  }
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 3u);
}

TEST_F(TourServers, ClosingTheBracketWhileTheTournamentRunsLeavesForHome) {
  openScene(SceneId::TourServerRace);
  // A running tournament has no star to go back to, so the same button leads out of the scene.
  receive("tour.server", R"({"season": 4, "isstart": true, "info": {}})");
  press("btn_close");
  EXPECT_NE(waitFor<HomeLayer>(), nullptr);
}

TEST_F(TourServers, APlateShowsItsServersPlayersOrItsTeamAndTheRulesAndMatchesTheirTab) {
  openScene();
  press("btn_tour_pre");
  press("bg_info0");
  ASSERT_NE(shown<TourServerTeamLayer>(), nullptr);
  EXPECT_THAT(texts(nodeNamed("btn_info0")), testing::ElementsAre(client().tour.serverTourTeams.at(1)[0].name));
  EXPECT_THAT(texts(nodeNamed("btn_info3")), testing::ElementsAre(client().tour.serverTourTeams.at(1)[3].name));
  press(Point{480, 600});

  press("btn_race_rule");
  EXPECT_THAT(texts(), testing::Contains(word("tourServerWord.plist", "rule")));
  // The path picks the close button of this layer, as the bracket below has one of the same name.
  press("TourServerRaceRule/btn_close");
  press("btn_myrace");
  // The servers' tab and the teams' tab open the same list of matches, each with its own command.
  EXPECT_EQ(sent("tour.getservermatch"), 1u);
  ASSERT_NE(shown<TourMyRaceLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_title"), word("btnWord.plist", "btn_tour_liminary"));
  press("TourMyRaceLayer/btn_close");

  press("btn_team");
  press("btn_race_rule");
  EXPECT_THAT(texts(), testing::Contains(word("tourServerWord.plist", "rule_team")));
  press("TourServerRaceRule/btn_close");
  press("btn_myrace");
  EXPECT_EQ(sent("serteamtour.getmymatch"), 1u);
}

}  // namespace
