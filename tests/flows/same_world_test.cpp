// The practice world tells one story on every screen: a fact that two screens both show reads the same on each, as a
// player who opens the one and then, by touch, the other sees it.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "screens/competition/arena/arena_appellation_layer.h"
#include "screens/competition/arena/arena_new_honour_box_layer.h"
#include "screens/competition/arena/arena_new_scene.h"
#include "screens/growth/soul/soul_refine_layer.h"
#include "screens/home/details/role_info_layers.h"
#include "screens/shop/exchange/exchange_layer.h"
#include "screens/social/friends/friend_layer.h"
#include "screens/social/league/league_layer.h"
#include "screens/social/league/league_rank_layer.h"
#include "screens/social/league/league_war_enter.h"
#include "screens/social/league/league_weekly_rank_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

/// Each reader goes to a screen as a player would and answers what it shows of one fact.
class SameWorld : public ByHand {
 public:
  /// The shown row, of those under the screen, that holds the text: the innermost screen that does.
  template <class Screen>
  UILayer* rowWith(std::string_view text) {
    Screen* screen = waitFor<Screen>();
    UILayer* found = nullptr;
    for (UILayer* row : screen ? sandbox::allShown<UILayer>(screen) : std::vector<UILayer*>()) {
      if (row != screen && shows(*row, text) && (!found || isUnder(*row, *found))) found = row;
    }
    if (!found) ADD_FAILURE() << "no row shows " << text;
    return found;
  }
  static bool isUnder(const Node& node, const Node& above) {
    for (const Node* step = node.parent(); step; step = step->parent()) {
      if (step == &above) return true;
    }
    return false;
  }
  static bool shows(UILayer& row, std::string_view text) { return std::ranges::count(texts(&row), text) > 0; }
  /// The figure that ends a text, "46" of "Fragments:46".
  static std::string figureOf(const std::string& text) {
    const auto digits = std::ranges::find_if(text.rbegin(), text.rend(), [](char c) { return !std::isdigit(c); });
    return {digits.base(), text.end()};
  }
  /// What the row shows in its node of that name.
  static std::string shownIn(UILayer* row, std::string_view name) {
    const std::vector<std::string> shown = row ? texts(row->node(name)) : std::vector<std::string>();
    return shown.empty() ? std::string() : shown.front();
  }

  // Corvin's league, on his hero card that a friend's menu opens and in the list of leagues.

  std::string leagueOnCorvinsCard() {
    open(SceneId::Home);
    open(LayerId::Friend);
    press("btn_0");
    press("icon_role1");
    choose("btn_check");
    return waitFor<RoleInfoLayer>() ? textOf("lab_faction") : "";
  }
  std::string leagueThatCorvinLeads() {
    openLeague();
    press("btn_league_other");
    return shownIn(rowWith<LeagueRankLayer>("Corvin"), "lab_name");
  }

  // The player's league's headcount, on its own screen and in the week's ranking that its war's entry opens.

  std::string headcountOnTheLeagueScreen() {
    openLeague();
    const std::string members = textOf("label_league_members");
    return members.substr(0, members.find('/'));
  }
  UILayer* weeklyRowOfTheOwnLeague() {
    openLeague();
    press("btn_activities");
    if (UILayer* war = rowWith<LeagueLayer>(word("leagueWord.plist", "activity_2_1"))) press(war->node("bg"));
    waitFor<LeagueWarEnter>();
    press("btn_league_weekly");
    return rowWith<LeagueWeeklyRankLayer>("Iron Oath");
  }
  std::string headcountInTheWeeklyRanking() { return shownIn(weeklyRowOfTheOwnLeague(), "lab_members"); }

  // The soul fragments, in the soul bag and in the exchange that it opens.

  std::string fragmentsInTheSoulBag() {
    open(SceneId::Home);
    open(LayerId::SoulRefine);
    waitFor<SoulRefineLayer>();
    return figureOf(textOf("lab_tip"));
  }
  std::string fragmentsAtTheExchange() {
    fragmentsInTheSoulBag();
    press("btn_exchange");
    return waitFor<SoulExchangeLayer>() ? figureOf(textOf("lab_tip")) : "";
  }

  // The player's honour, in the arena's titles and in its honour boxes.

  std::string honourOfTheTitles() {
    openArena();
    press("lab_junxian");
    return waitFor<ArenaAppellationLayer>() ? textOf("lab_new_hon") : "";
  }
  std::string honourOfTheBoxes() {
    openArena();
    press("btn_honourBox");
    return waitFor<ArenaNewHonourBoxLayer>() ? textOf("lab_rankNum1") : "";
  }

 private:
  void openLeague() {
    open(SceneId::Home);
    open(LayerId::League, LeagueTab::Members);
    waitFor<LeagueLayer>();
  }
  void openArena() {
    open(SceneId::ArenaNew);
    waitFor<ArenaNewScene>();
  }
};

struct Fact {
  const char* what;
  std::function<std::string(SameWorld&)> oneScreen, another;
};

TEST_F(SameWorld, AFactShownOnTwoScreensReadsTheSameOnBoth) {
  const Fact facts[] = {
      {"Corvin's league", &SameWorld::leagueOnCorvinsCard, &SameWorld::leagueThatCorvinLeads},
      {"the own league's headcount", &SameWorld::headcountOnTheLeagueScreen, &SameWorld::headcountInTheWeeklyRanking},
      {"the soul fragments", &SameWorld::fragmentsInTheSoulBag, &SameWorld::fragmentsAtTheExchange},
      {"the honour", &SameWorld::honourOfTheTitles, &SameWorld::honourOfTheBoxes},
  };
  for (const Fact& fact : facts) {
    SCOPED_TRACE(fact.what);
    const std::string first = fact.oneScreen(*this);
    open(SceneId::Home);
    const std::string second = fact.another(*this);
    open(SceneId::Home);
    clearPrompts();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
  }
}

// The weekly ranking's own row, above the list, is the league's row in the list.
TEST_F(SameWorld, TheWeeklyRankingsOwnRowIsTheOwnLeaguesRow) {
  UILayer* listed = weeklyRowOfTheOwnLeague();
  UILayer* own = rowWith<LeagueWeeklyRankLayer>(word("leagueWord.plist", "btn_league_mine"));
  for (const char* name : {"lab_name", "lab_master", "lab_level", "lab_members", "lab_devote"}) {
    EXPECT_EQ(shownIn(own, name), shownIn(listed, name)) << name;
  }
  EXPECT_EQ(shownIn(own, "lab_name"), "Iron Oath");
}

}  // namespace
