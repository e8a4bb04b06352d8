/*
 * Tests two places where members of a league act together: the spring, which one summons and
 * others drink from, and the circle of seats for refining. Both groups share one fixture and
 * differ only in the name they are listed under. A test usually scripts the server's next answer,
 * opens the screen, lets it settle and then checks buttons, figures and the number of requests.
 * The order counts, since the screen asks for its state as it opens and would miss an answer
 * prepared later.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "client/league/league.h"
#include "core/config/league.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/sprite.h"
#include "sandbox/host/driver/inspector.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/game/main_thread_reads.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

// Maren summoned today's spring, which has given 4 of its 20 drinks.
class LeagueFacilities : public ByHand {
 protected:
  LeagueFacilities() {
    receive("lea.getinfo");
    // Set after the answer of lea.getinfo has been taken in, so that the answer cannot overwrite
    // it. It leaves today's drink open to the player.
    model().league.leagueInfo.drink = true;
    // Both screens go back to the league on a given tab. The route notes that tab and opens
    // nothing.
    routeTable().replace(LayerId::League, [this](const RouteArgument& tab) {
      reopened.push_back(*tab.get<LeagueTab>());
      return Owned<UILayer>();
    });
  }

  static std::size_t figuresIn(std::string_view holder) {
    return sandbox::allShown<ActionSprite>(nodeNamed(holder)).size();
  }
  int me() { return client().getMyIntVar("dbid"); }

  std::vector<LeagueTab> reopened;
};

using LeagueSpring = LeagueFacilities;

TEST_F(LeagueSpring, TheSummonerNeverDrinks) {
  // The summoner's uid is the player's own. The fixture has left the drink open, so it is this uid
  // that hides the button.
  server.answerNext("lea.getspringinfo",
                    fmt::format(R"({{"info": {{"uid": {}, "name": "Aldric", "icon": 3, "count": 2}}}})", me()));
  open(LayerId::LeagueSpring);
  settle();
  EXPECT_FALSE(isShown("btn_drink") || isShown("btn_summon") || isShown("btn_bg"));
  EXPECT_EQ(textOf("lab_name"), "Aldric");
  EXPECT_EQ(textOf("lab_count"), "2/20");
}

TEST_F(LeagueSpring, ADrySpringGreysTheDrinkAndSaysSoWithoutAsking) {
  // The count of 20 is the whole spring. The button stays in place but grey, and a press is
  // answered by a banner without a request.
  server.answerNext("lea.getspringinfo", R"({"info": {"uid": 3012, "name": "Maren", "icon": 11, "count": 20}})");
  open(LayerId::LeagueSpring);
  settle();
  ASSERT_TRUE(isShown("btn_drink"));
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_drink")));
  press("btn_drink");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "league_spring_full"));
  EXPECT_EQ(sent("lea.drinkspring"), 0u);
}

TEST_F(LeagueSpring, ADrinkerStandsAtTheSpringOnceHoweverOftenItIsRedrawn) {
  open(LayerId::LeagueSpring);
  settle();
  EXPECT_EQ(figuresIn("layer_drinker"), 0u);
  press("btn_drink");
  EXPECT_EQ(sent("lea.drinkspring"), 1u);
  EXPECT_FALSE(isShown("btn_drink")) << "drunk today";
  wait(3);  // the drink's splash is over
  // Each answer redraws the spring. The figures must be replaced and not added to, or there would
  // be three drinkers by now.
  receive("lea.getspringinfo");
  receive("lea.getspringinfo");
  EXPECT_EQ(figuresIn("layer_summoner"), 1u);
  EXPECT_EQ(figuresIn("layer_drinker"), 1u);
}

TEST_F(LeagueSpring, ASummonIsConfirmedAtItsPrice) {
  // A new day, whose spring nobody has opened yet.
  engine::wallClock().advance(24 * 60 * 60);
  open(LayerId::LeagueSpring);
  settle();
  // Without a spring both the count and its limit are 0. Once one is summoned the label turns to
  // 0/20.
  EXPECT_EQ(textOf("lab_count"), "0/0");
  EXPECT_FALSE(isShown("layer_name_bg") || isShown("btn_drink"));
  press("btn_summon");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "league_spring_summon", 50));
  // The price of 50 is shown first, and the request goes out only after the player agrees.
  agree();
  EXPECT_EQ(sent("lea.summonspring"), 1u);
  EXPECT_FALSE(isShown("btn_summon"));
  EXPECT_EQ(textOf("lab_count"), "0/20");
  press("btn_close");
  EXPECT_THAT(reopened, ElementsAre(LeagueTab::Activities));
}

// Only the answer names the summoner's look, which nothing has read: his figure stands there, whole, once a decoder
// thread has read its sheets.
TEST_F(LeagueSpring, TheSummonersFigureIsReadOffTheMainThread) {
  // Must exist before the screen opens, so that it counts the reads made while the figure is being
  // prepared.
  const MainThreadReads reads;
  open(LayerId::LeagueSpring);
  EXPECT_TRUE(waitUntil([] { return figuresIn("layer_summoner") == 1; }));
  EXPECT_TRUE(showsWhole(*nodeNamed("layer_summoner")));
  EXPECT_EQ(reads.count(), 0u) << reads.names();
}

using LeagueRefine = LeagueFacilities;

/// Seats for these user ids, all refining.
std::string seatsOf(const std::vector<int>& ids, bool finish = false) {
  std::string list;
  // The list is empty only before the first seat, which is why that one gets no comma. A bool is
  // formatted as true or false, which JSON accepts as it is.
  for (int id : ids) list += fmt::format(R"({}{{"userid": {}, "status": 1}})", list.empty() ? "" : ", ", id);
  return fmt::format(R"({{"list": [{}], "finish": {}}})", list, finish);
}

TEST_F(LeagueRefine, TheFirstSevenSeatsAreShownAndAStrangerIsNamedAsTheServerHasNoName) {
  // Eight seats for seven places. 3012 is known by name, 9999 is not and shows NULL, and the id 0
  // shows NPC. The seat at index 6 is the last one drawn, so 3015 at index 7 is left out.
  server.answerNext("lea.getrefinelist", seatsOf({3012, 9999, 0, 3005, 3006, 3007, 3008, 3015}));
  open(LayerId::LeagueRefine);
  settle();
  EXPECT_THAT(texts(nodeNamed("btn_pos0")), testing::Contains("Maren"));
  EXPECT_THAT(texts(nodeNamed("btn_pos1")), testing::Contains("NULL"));
  EXPECT_THAT(texts(nodeNamed("btn_pos2")), testing::Contains("NPC"));
  EXPECT_THAT(texts(nodeNamed("btn_pos6")), testing::Contains("Ivor"));
  EXPECT_TRUE(isShown("flag6"));
  EXPECT_THAT(texts(), testing::Not(testing::Contains("Perrin"))) << "the eighth stands nowhere";
}

TEST_F(LeagueRefine, ASecondSeatIsRefusedWithoutAsking) {
  // The player already holds the second seat, so joining again is refused from the list on hand.
  server.answerNext("lea.getrefinelist", seatsOf({3012, me()}));
  open(LayerId::LeagueRefine);
  settle();
  press("btn_join");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "league_refine_repeat"));
  EXPECT_EQ(sent("lea.joinrefine"), 0u);
}

TEST_F(LeagueRefine, TheCompletedCircleLiftsItsBoxAndEachRefreshKeepsOneGlowASeat) {
  open(LayerId::LeagueRefine);
  settle();
  // The resting height is read before the circle is complete, because the check is on the distance
  // moved.
  const float boxAt = nodeNamed("flag_box")->y();
  receive("lea.getrefinelist");
  // The seventh seat is the player's, and finish is true, so the box rises by 110. The first seat
  // has been drawn several times by now, and a single action on it shows that glows do not pile
  // up.
  receive("lea.joinrefine", seatsOf({3012, 3005, 3006, 3004, 3007, 3008, me()}, true));
  wait(1);
  EXPECT_FLOAT_EQ(nodeNamed("flag_box")->y() - boxAt, 110);
  EXPECT_EQ(nodeNamed("flag0")->actionCount(), 1u);
  EXPECT_EQ(nodeNamed("flag6")->actionCount(), 1u);
}

TEST_F(LeagueRefine, ClosingGoesBackToTheActivities) {
  open(LayerId::LeagueRefine);
  press("btn_close");
  EXPECT_THAT(reopened, ElementsAre(LeagueTab::Activities));
}

}  // namespace
