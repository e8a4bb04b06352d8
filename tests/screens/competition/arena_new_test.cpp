/*
 * Drives the arena screen the way a player would, with a practice server's answers queued
 * beforehand. openArena turns two short strings into the JSON for the opening requests and opens
 * the scene. The tests then tap slots and buttons by name and check labels, prompts, pop-ups and
 * the requests sent. Request counts run on through a whole test, so tests that open the arena
 * several times compare against a count taken earlier or rely on the total.
 */
#include <fmt/format.h>

#include <map>
#include <sstream>

#include "battle/battle_layer.h"
#include "client/arena/arena.h"
#include "client/client.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/competition/arena/arena_challenge_layer.h"
#include "screens/competition/arena/arena_new_scene.h"
#include "screens/social/chat/home_talk_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"

namespace {

// The helpers take shorthand, so that a test names only the values it is about and leaves the rest
// at a playable default.
class ArenaNew : public ByHand {
 protected:
  /// The arena with these of its values changed ("\"cnt\": 0, \"add\": false"), and these opponents, whose group and
  /// status follow their names: "Ann:2:1".
  void openArena(std::string_view changes, std::string_view opponents) {
    // Uids are handed out in the order of the names here, from 5001 up, and the tests rely on
    // that.
    const std::string list = opponentList(opponents);
    // Values are kept as raw JSON text and pasted unquoted, so a list or a boolean is written just
    // as the server would send it.
    std::map<std::string, std::string> standing{{"hon", "[0, 300, 800]"}, {"rank", "27"},   {"cnt", "3"},
                                                {"add", "true"},          {"adddia", "10"}, {"refdia", "0"},
                                                {"card1", "0"},           {"card2", "0"}};
    // The changes are split at every comma, so a changed value can't hold one: "[]" works, "[0,
    // 300]" would be cut in two. With an empty string the loop doesn't run and the defaults stand.
    std::istringstream given{std::string(changes)};
    for (std::string pair; std::getline(given, pair, ',');) {
      const auto colon = pair.find(':');
      const auto quoted = pair.substr(0, colon);
      // The key is what lies between the first and last quote, which also drops the space after a
      // comma: ' "add": false' sets add to " false". A key not among the defaults is simply added.
      standing[quoted.substr(quoted.find('"') + 1, quoted.rfind('"') - quoted.find('"') - 1)] = pair.substr(colon + 1);
    }
    std::string json = "{";
    // Each pair ends in a comma, which is valid only because opplist is always appended after the
    // last one.
    for (const auto& [key, value] : standing) json += fmt::format(R"("{}": {}, )", key, value);
    // Both answers carry the same opponents, so the slots come out alike whether the scene fills
    // them from the opening answer or from a request for one group.
    server.answerNext("arena1.init", json + fmt::format(R"("opplist": {}}})", list));
    server.answerNext("arena1.getopp", fmt::format(R"({{"opplist": {}}})", list));
    open(SceneId::ArenaNew);
  }
  static std::string opponentList(std::string_view opponents) {
    std::string list;
    int uid = 5000;
    std::istringstream words{std::string(opponents)};
    for (std::string each; words >> each;) {
      // For "Ann:2:1" the colons are at 3 and 5, which gives the name "Ann", type 2 and status 1.
      // Words are split at spaces, so a name can't contain one.
      const auto first = each.find(':'), second = each.rfind(':');
      // The uid is raised before it is written, so the first opponent is 5001 and the fourth 5004.
      list += fmt::format(R"({}{{"uid": {}, "name": "{}", "type": {}, "status": {}, "icon": 8, "lv": 50,
          "maxhon": 900, "slogan": ""}})",
                          list.empty() ? "" : ", ", ++uid, each.substr(0, first),
                          each.substr(first + 1, second - first - 1), each.substr(second + 1));
    }
    return "[" + list + "]";
  }
  static std::string arenaWord(std::string_view key) { return word("arenaWord.plist", key); }
  static float barShare() {
    // The filled share is the width of the picture's visible part over its whole width. A missing
    // bar gives -1, which can't be mistaken for an empty one.
    const auto* bar = dynamic_cast<const Sprite*>(nodeNamed("sp_honour"));
    return bar ? bar->textureRect().size.width / bar->texture()->size().width : -1;
  }
};

// The chat strip comes in the frame after the arena's layout, and the arena shows with it.
TEST_F(ArenaNew, TheChatStripIsBuiltInTheFrameAfterTheLayout) {
  // The scene is added by hand rather than through openArena, so that the test can look at it
  // before any frame has run.
  const Handle<ArenaNewScene> arena = engine::director().runningScene()->addChild(createScreen<ArenaNewScene>());
  ASSERT_TRUE(arena);
  // The strip is looked up anew at each call, since it doesn't exist yet at the first.
  const auto strip = [&arena] { return arena->childByTag<HomeTalkLayer>(static_cast<int>(ChatHost::Arena)); };
  EXPECT_FALSE(strip());
  frames(1);
  EXPECT_TRUE(strip());
  // This arena goes first, so that the strip found below belongs to the one opened in the usual
  // way.
  arena->removeFromParent();

  openArena("", "Ann:1:0");
  EXPECT_NE(shown<HomeTalkLayer>(), nullptr);
}

// The chat strip, the chosen group's light, the opponents' title badges and the glow of a filled slot were read by the
// arena's loader.
TEST_F(ArenaNew, TheLoaderReadsAheadTheStripTheLightsAndTheTitles) {
  openArena("", "Ann:1:0 Bo:1:0");
  wait(0.5);
  std::vector<Node*> parts{shown<HomeTalkLayer>()};
  for (int type = 1; type <= 3; ++type) parts.push_back(nodeNamed(fmt::format("btn_opp_type{}", type)));
  for (int k = 0; k < 5; ++k) parts.push_back(sandbox::named(fmt::format("lab_op_jx{}", k)));
  const PicturesReadAhead pictures = picturesReadAhead(SceneId::ArenaNew, parts);
  // Finding the light among the shown pictures proves that the parts were really looked through;
  // without it an empty unread list could mean that nothing was checked.
  EXPECT_THAT(pictures.shown, testing::Contains("images/jingjichang/j-light.png"));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// The frame that hears of new opponents shows their names and asks the parsing thread for their looks' sheets; their
// figures are dressed in the frame after, so that the answer's frame builds none of them.
TEST_F(ArenaNew, NewOpponentsAreNamedInTheAnswersFrameAndDressedInTheNext) {
  openArena("", "Ann:1:0");
  // The look is read from the figure itself, not from the opponent's data, because the test is
  // about the frame in which the two differ.
  const auto lookShown = [] {
    const auto* figure = nodeNamed("sp_op_enemy1")->childByTag<ActionSprite>(FigurePlace::usualTag);
    return figure ? figure->coatId() : noLook;
  };
  // 8 is the icon that opponentList gives to everyone.
  ASSERT_EQ(lookShown(), 8);
  constexpr int newLook = 21;
  // The new look must not be loaded yet, or it could be worn at once and the frame in between
  // would never be seen.
  ASSERT_FALSE(Utility::hasCoatImages(1, newLook));
  // The opponents arrive without a request, so the frames counted below start from a known moment.
  server.push("arena1.getopp", R"({"opplist": [{"uid": 5009, "name": "Vera", "type": 1, "status": 0, "icon": 21,
      "lv": 40, "maxhon": 900, "slogan": ""}]})");
  frames(1);
  EXPECT_EQ(textOf("lab_op_name1"), "Vera");
  EXPECT_EQ(textOf("lab_lv1"), "40");
  // The old figure stays under the new name for this one frame.
  EXPECT_EQ(lookShown(), 8);
  EXPECT_FALSE(Utility::hasCoatImages(1, newLook));
  frames(1);
  EXPECT_EQ(lookShown(), newLook);
}

TEST_F(ArenaNew, AFilledSlotChallengesItsOwnOpponentAndAnEmptyOneNothing) {
  // Mixed groups: the slots hold the first group's Bea and Dan, in that order.
  openArena("", "Al:2:1 Bea:1:1 Cy:3:1 Dan:1:1");
  EXPECT_EQ(textOf("lab_op_name1"), "Bea");
  EXPECT_EQ(textOf("lab_op_name2"), "Dan");
  EXPECT_EQ(textOf("lab_op_name3"), "");

  // The third slot is empty, since only two of the four opponents are in the first group. The tap
  // must neither open a pop-up nor warn.
  tap("sp_op_enemy3");
  settle();
  EXPECT_EQ(shown<ArenaChallengeLayer>(), nullptr);
  EXPECT_EQ(shownWarning(), "");

  tap("sp_op_enemy2");
  ASSERT_TRUE(waitFor<ArenaChallengeLayer>());
  settle();
  EXPECT_EQ(textOf("lab_name1"), "Dan");
  // Dan is the fourth name given, hence 5004, though he stands in the second slot. A slot that
  // sent its position in the unfiltered list would ask for Bea, 5002.
  EXPECT_EQ(lastRequest("arena1.gethon"), (sfs::Object{{"uid", 5004}}));
  EXPECT_EQ(textOf("lab_win_honour"), "+32");
  // A loss's reputation is shown as what it still brings.
  EXPECT_EQ(textOf("lab_lose_reputation"), "+6");
}

TEST_F(ArenaNew, AChallengeNeedsAChallengeLeftACardOrABoughtOne) {
  struct Case {
    std::string_view standing;
    std::string_view opponent;
    bool opens;
    std::string warning;
  };
  // The first case still has a challenge left and is refused for the opponent's status 3 alone.
  // The others have none left: a card2 opens the challenge, no right to buy gives a warning, and
  // the right to buy asks first, naming the 10 diamonds of the default adddia.
  for (const Case& each : {
           Case{R"("cnt": 1)", "Al:1:3", false, word("warningWord.plist", "arena_change_role")},
           Case{R"("cnt": 0, "add": false, "card2": 2)", "Al:1:1", true, ""},
           Case{R"("cnt": 0, "add": false)", "Al:1:1", false, word("warningWord.plist", "arena_fight_times_over")},
           Case{R"("cnt": 0, "add": true)", "Al:1:1", false, word("confirmWord.plist", "arena_1", 10)},
       }) {
    openArena(each.standing, each.opponent);
    tap("sp_op_enemy1");
    settle();
    EXPECT_EQ(shown<ArenaChallengeLayer>() != nullptr, each.opens) << each.standing;
    EXPECT_EQ(shownWarning(), each.warning) << each.standing;
    // A prompt left open would be read as the next case's warning.
    clearPrompts();
  }
  // The last case's question was cleared without an answer, so the arena is opened again to agree
  // to it.
  openArena(R"("cnt": 0, "add": true)", "Al:1:1");
  tap("sp_op_enemy1");
  settle();
  agree();
  // The count covers the whole test, so exactly one also shows that being asked bought nothing by
  // itself.
  EXPECT_EQ(sent("arena1.addbat"), 1u);
}

TEST_F(ArenaNew, TheRefreshAsksOnlyWhenItCostsDiamonds) {
  struct Case {
    std::string_view standing;
    bool freeShown, asks;
  };
  // The middle case shows the paid button, as refdia is 5, yet refreshes without asking because a
  // card1 covers it.
  for (const Case& each : {Case{R"("refdia": 0)", true, false}, Case{R"("refdia": 5, "card1": 1)", false, false},
                           Case{R"("refdia": 5, "card1": 0)", false, true}}) {
    openArena(each.standing, "Al:1:1");
    const std::size_t before = sent("arena1.refresh");
    EXPECT_EQ(isShown("btn_refresh_free"), each.freeShown) << each.standing;
    press(each.freeShown ? "btn_refresh_free" : "btn_refresh");
    EXPECT_EQ(shownWarning().empty(), !each.asks) << each.standing;
    // Each case compares with its own starting count, since the requests of earlier cases are
    // still counted. When the question is shown, nothing may have been sent yet.
    EXPECT_EQ(sent("arena1.refresh") - before, each.asks ? 0u : 1u) << each.standing;
    clearPrompts();
  }
}

TEST_F(ArenaNew, TheGroupChosenStaysChosenAndIsNotAskedForAgain) {
  openArena("", "Al:1:1 Bo:3:1");
  // Opening the arena may itself ask for opponents, so only requests after this point matter. The
  // first group is already chosen, and pressing it must add none.
  const std::size_t before = sent("arena1.getopp");
  press("btn_opp_type1");
  EXPECT_EQ(sent("arena1.getopp"), before);
  server.answerNext("arena1.getopp", fmt::format(R"({{"opplist": {}}})", opponentList("Al:1:1 Bo:3:1")));
  press("btn_opp_type3");
  EXPECT_EQ(lastRequest("arena1.getopp"), (sfs::Object{{"type", 3}}));
  EXPECT_EQ(textOf("lab_op_name1"), "Bo");
  // The choice outlives the screen: reopened, the arena asks for group 3 and not for the first.
  openArena("", "Al:1:1 Bo:3:1");
  EXPECT_EQ(lastRequest("arena1.getopp"), (sfs::Object{{"type", 3}}));
}

TEST_F(ArenaNew, TheStandingReadsUnrankedAndTheBarStaysInItsBounds) {
  struct Case {
    std::string_view standing;
    int honour, best;
    float share;
  };
  // Thresholds 0, 300, 800; none at all, and no honour yet, leave nothing to fill toward.
  for (const Case& each : {Case{R"("rank": 0)", 150, 150, 0.5f}, Case{R"("rank": 0)", 5000, 150, 1.0f},
                           Case{R"("rank": 0, "hon": [])", 150, 0, 0.0f}}) {
    setVariables({{"honour", each.honour}, {"maxhonour", each.best}});
    openArena(each.standing, "Al:1:1");
    EXPECT_EQ(textOf("lab_rank"), arenaWord("rankBox_empty"));
    // The honour is part of the message because the first two cases share the same standing text.
    EXPECT_NEAR(barShare(), each.share, 0.01) << each.standing << " " << each.honour;
  }
}

TEST_F(ArenaNew, AChallengeIsFoughtAndLeadsBackToTheArena) {
  openArena("", "Al:1:1");
  tap("sp_op_enemy1");
  ASSERT_TRUE(waitFor<ArenaChallengeLayer>());
  settle();
  tap("btn_challenge");
  // The only opponent has the first uid handed out, 5001.
  EXPECT_EQ(lastRequest("arena1.challenge"), (sfs::Object{{"uid", 5001}, {"type", 1}}));
  ASSERT_TRUE(fightThrough());
  EXPECT_TRUE(waitFor<ArenaNewScene>());
}

}  // namespace
