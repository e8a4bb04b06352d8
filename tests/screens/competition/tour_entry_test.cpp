/*
 * Tests the sign-up entry of the tournaments: what it shows of the last champion, how a sign-up is
 * checked and sent, and how the entry and the last bracket replace each other. The fixture opens
 * the scene for the team tournament, and tests then change the state through the player's
 * variables, the model or an answer from the server. Answers received while the entry is open must
 * redraw it, leaving nothing of the previous drawing behind.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/tour/tour.h"
#include "core/config/growth.h"
#include "screens/competition/tour/tour_enter_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_main_layer.h"
#include "screens/competition/tour/tour_rules.h"
#include "screens/home/details/role_info_layers.h"
#include "tests/support/game/by_hand.h"
#include "ui/screen/touch_rect.h"

namespace {

using sfs::Object;

/// The team tournament of the practice server is between seasons 4 and 5 and open for sign-up; Corvin's team, with
/// Rowan and Sigrid, won the last one.
class TourEntry : public ByHand {
 protected:
  // The kind is remembered before the scene opens, so that the opening lands in the team
  // tournament.
  TourEntry() {
    rememberTourReplay(teamTour);  // as when a team fight's replay comes back
    open(SceneId::Tour);
    settle();
  }

  // To be called only while the entry is on screen, since the layer is used without a check. A
  // node without a touch area counts as disabled.
  static bool enabled(std::string_view name) {
    TouchRect* area = shown<TourEnterLayer>()->getTouch(nodeNamed(name));
    return area != nullptr && area->getIsEnabled();
  }
  // Always gives three names; a place with no champion to show gives an empty one.
  static std::vector<std::string> champions() {
    std::vector<std::string> names;
    for (int place = 0; place < 3; ++place) names.push_back(textOf(fmt::format("lab_winner_name{}", place)));
    return names;
  }
};

TEST_F(TourEntry, ShowsTheRulesTheSeasonAndTheLastChampionsTeamOnceHoweverOftenItIsTold) {
  ASSERT_NE(shown<TourEnterLayer>(), nullptr);
  EXPECT_EQ(shown<TourMainLayer>(), nullptr);
  EXPECT_THAT(champions(), testing::ElementsAre("Corvin", "Rowan", "Sigrid"));
  EXPECT_TRUE(isShown("sprite_title_winner"));
  EXPECT_TRUE(isShown("layer_role2"));
  EXPECT_TRUE(enabled("btn_apply"));
  EXPECT_EQ(textOf("lab_apply"), word("btnWord.plist", "btn_tour_apply"));
  EXPECT_TRUE(enabled("btn_prerace"));
  // The opening drew the entry once and this tells it twice more, so a redraw that only added
  // nodes would leave three copies of the season and of the rules.
  for (int again = 0; again < 2; ++again) receive("teamtour.getinfo");
  EXPECT_EQ(nodeNamed("layer_cur_race")->children().size(), 1u);
  // The rules' text hangs beside layer_rule under the same parent and is found by its tag, 100.
  EXPECT_EQ(std::ranges::count_if(nodeNamed("layer_rule")->parent()->children(),
                                  [](const Node* child) { return child->tag() == 100; }),
            1);
  EXPECT_THAT(texts(), testing::Contains(tourRuleText(teamTour)));
}

TEST_F(TourEntry, NoChampionShowsUnlessTheLastFinalNamesOne) {
  struct Case {
    const char* name;
    std::string_view answer;
  };
  // The last case has a decided final, so that only its season keeps the champion away: in season
  // 1 there is no earlier tournament to have won.
  const std::vector<Case> cases{
      {"undecided final", R"({"season": 5, "cansign": true, "info": {"final": [{"id1": 3002, "name1": "Corvin",
         "id2": 3001, "name2": "Brynja", "win": 0, "list1": [{"name": "Corvin", "icon": 46}]}]}})"},
      {"no final", R"({"season": 5, "cansign": true, "info": {"final": []}})"},
      {"first season", R"({"season": 1, "cansign": true, "info": {"final": [{"id1": 3002, "name1": "Corvin",
         "id2": 3001, "name2": "Brynja", "win": 3002, "list1": [{"name": "Corvin", "icon": 46}]}]}})"},
  };
  // The fixture has already drawn Corvin's team, so the first case also proves that an old
  // champion is taken down.
  for (const Case& each : cases) {
    receive("teamtour.getinfo", each.answer);
    EXPECT_THAT(champions(), testing::Each("")) << each.name;
    EXPECT_FALSE(isShown("sprite_title_winner")) << each.name;
    EXPECT_TRUE(nodeNamed("layer_winner_role0")->children().empty()) << each.name;
  }
  // The state here is that of the last case, the first season, which has no earlier bracket,
  // matches or bets to open.
  EXPECT_FALSE(enabled("btn_prerace"));
  EXPECT_FALSE(enabled("btn_myrace"));
  EXPECT_FALSE(enabled("btn_mybet"));
}

TEST_F(TourEntry, ASignUpIsCheckedForLevelAndSaysSoOnlyWhenSentFromTheEntry) {
  // One level below the requirement, the nearest value that must still be refused, and refused
  // before anything is sent.
  setVariables({{"level", g_team_iReqLevel - 1}});
  press("btn_apply");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "tour_lv_limit", g_team_iReqLevel));
  EXPECT_EQ(sent("teamtour.sign"), 0u);
  clearPrompts();

  setVariables({{"level", 75}});
  press("btn_apply");
  EXPECT_EQ(sent("teamtour.sign"), 1u);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "tour_0"));
  EXPECT_EQ(textOf("lab_apply"), word("btnWord.plist", "btn_check_atts"));
  clearPrompts();

  // Signed up, the button shows the entry, whose update is told by the entry's own pop-up alone.
  press("btn_apply");
  ASSERT_NE(shown<TourSignInfoLayer>(), nullptr);
  EXPECT_EQ(sent("teamtour.sign"), 1u);
  EXPECT_EQ(sent("teamtour.getsigninfo"), 1u);
  EXPECT_EQ(textOf("lab_name1_L"), Utility::getCurName());
  EXPECT_EQ(textOf("lab_name2_R"), "Brynn");
  // An update goes out as a second sign-up and is followed by a fresh request for the entry's
  // data, which takes both counts to two.
  press("btn_update");
  EXPECT_EQ(sent("teamtour.sign"), 2u);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "atts_update"));
  EXPECT_EQ(sent("teamtour.getsigninfo"), 2u);
}

TEST_F(TourEntry, ARowOfTheTeamOpensItsHeroAndAnEmptyRowNothing) {
  // Being signed up is set directly in the model, so that the button opens the entry's data
  // instead of sending a sign-up.
  model().tour.userTourInfo.issign = true;
  press("btn_apply");
  // The left side gets a single hero, which leaves its second row empty, while the right side has
  // a hero in that row.
  receive("teamtour.getsigninfo", R"({"hero": ["@ownFighter"], "self": "@allies"})");
  EXPECT_EQ(textOf("lab_name2_L"), "");
  press("bg2_L");
  EXPECT_EQ(shown<RoleInfo2Layer>(), nullptr);
  press("bg2_R");
  EXPECT_NE(shown<RoleInfo2Layer>(), nullptr);
}

TEST_F(TourEntry, TheLastBracketTakesTheEntrysPlaceAndGivesItBack) {
  press("btn_prerace");
  EXPECT_NE(shown<TourMainLayer>(), nullptr);
  EXPECT_EQ(shown<TourEnterLayer>(), nullptr);
  press("btn_close");
  EXPECT_NE(shown<TourEnterLayer>(), nullptr);
  EXPECT_EQ(shown<TourMainLayer>(), nullptr);
}

TEST_F(TourEntry, ThePersonalEntryComparesTheSignedFighterWithThePlayerNow) {
  // Chosen before the layer opens, because the kind decides which command asks for the data:
  // tour.getsigninfo here, and not the teams' one.
  chooseTour(personalTour);
  open(LayerId::TourSignInfo);
  settle();
  EXPECT_EQ(sent("tour.getsigninfo"), 1u);
  EXPECT_THAT(texts(nodeNamed("layer_left_atts")), testing::Contains(Utility::getCurName()));
}

}  // namespace
