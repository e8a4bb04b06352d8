/*
 * Plays the trial tower by hand: choosing an entry, climbing, fighting, taking the reward, and the
 * report of an automatic climb. The fixture sets a low top floor and a simple experience table,
 * and puts an empty scene in place of the battle that notes where it was called from. openTower
 * delivers the server's state first and then opens the scene. Climbs take time, so tests call
 * waitForClimb before they count fights or read the hero's floor, and set the answer to an
 * automatic climb before they press its button.
 */
#include <fmt/format.h>

#include <limits>
#include <numeric>

#include "client/tower/tower.h"
#include "core/config/adventure.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/render/texture.h"
#include "screens/adventure/tower/trial_tower_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/role_head_layer.h"

namespace {

using testing::ElementsAre;

class Tower : public ByHand {
 protected:
  // Seconds allowed for the panels to slide into place before they are read or pressed.
  static constexpr double slide = 0.6;

  Tower() {
    g_tower_iMaxFloor = 20;
    // Entry i holds 100 + i, so floor 1 brings 100 and floor 4 brings 103. Thirty entries reach
    // beyond floor 21, which is one past the top set above.
    g_tower_vExps.resize(30);
    std::iota(g_tower_vExps.begin(), g_tower_vExps.end(), 100);
    // No battle is played: the route notes its origin and returns an empty scene. The function
    // keeps a pointer to the fixture, so it may be called only while the fixture lives.
    routeTable().replace(SceneId::Battle, [this](SceneId origin) {
      battles.push_back(origin);
      return make<Scene>();
    });
  }

  /// The tower as the server reports it, at the start of a run or during one.
  void openTower(int floor, int record = 62, int attempts = 2) {
    // With floor 0 the tower shows its entries, with a higher floor the buttons of a run. "free"
    // lets an automatic climb start without a prompt.
    receive("tower.getinfo",
            fmt::format(R"({{"info": {{"floor": {}, "record": {}, "fcount": {}, "bcount": 0}}, "free": true}})", floor,
                        record, attempts));
    open(SceneId::TrialTower);
    wait(slide);
  }
  /// Until the hero has stopped climbing, the panels have come to rest and the server has answered.
  void waitForClimb() {
    // The climb may not be scheduled yet right after the press; without this pause the wait below
    // could end before it began.
    wait(0.2);
    // A missing layer also ends the wait, because a fight replaces the tower with the battle
    // scene.
    waitUntil([] { return !shown<TrialTowerLayer>() || !shown<TrialTowerLayer>()->isScheduled("floor_move"); });
    wait(slide);
    settle();
  }
  /// White while the button takes touches; tinted grey, as its picture stands, while it does not.
  static bool isUsable(const char* button) {
    const Node* shown = nodeNamed(button);
    EXPECT_FALSE(Utility::isSpriteGray(shown)) << button << " shows a grey copy of its picture";
    // Any third colour fails the test and is not quietly taken for an unusable button.
    EXPECT_THAT(shown->color(), testing::AnyOf(engine::color::white, engine::Color{128, 128, 128})) << button;
    return shown->color() == engine::color::white;
  }
  static std::vector<std::string> reportRows() {
    std::vector<std::string> rows;
    for (const std::string& text : texts(nodeNamed("layer_fastfight_listinfo"))) {
      if (text.starts_with("Floor")) rows.push_back(text);  // the experience's amount is a label of its own
    }
    return rows;
  }

  // Returns the first label with exactly this text, or null after recording a failure.
  static Label* labelSaying(std::string_view text) {
    for (Label* label : sandbox::allShown<Label>()) {
      if (label->text() == text) return label;
    }
    ADD_FAILURE() << "nothing says " << text;
    return nullptr;
  }

  /// The number on the floor that the hero stands on: the nearest one below his feet.
  static int floorUnderHero() {
    const std::vector<ActionSprite*> heroes = sandbox::allShown<ActionSprite>(shown<TrialTowerLayer>());
    // With no hero or several the answer would be ambiguous, so the test fails and gets -1, which
    // is no floor.
    if (heroes.size() != 1) {
      ADD_FAILURE() << heroes.size() << " heroes";
      return -1;
    }
    const float feet = heroes.front()->worldBox().minY();
    const GlyphLabel* under = nullptr;
    for (const GlyphLabel* number : sandbox::allShown<GlyphLabel>(shown<TrialTowerLayer>())) {
      const float y = number->worldBox().centre().y;
      // Heights grow upwards, so of the numbers below the feet the one with the greatest height is
      // the nearest.
      if (y < feet && (!under || y > under->worldBox().centre().y)) under = number;
    }
    return under ? std::stoi(under->text()) : -1;
  }

  // The scenes that battles were started from, in order.
  std::vector<SceneId> battles;
};

// What the tower shows of its own, the floors built with it among them, was read while the loading scene played.
TEST_F(Tower, TheLoadingSceneReadsAheadEveryPictureOfTheTowersOwn) {
  openTower(12);
  PreloadList list;
  // Builds the same list as the loading scene, from the layout and the route's own preload,
  // without reading anything.
  list.addLayout(routeTable().layoutOf(SceneId::TrialTower));
  routeTable().find(SceneId::TrialTower)->preload(list, SceneId::None, {});
  std::vector<std::string> read;
  // Textures are named by their full path, so the listed images are resolved the same way before
  // the two are compared.
  for (const std::string& image : list.images()) read.push_back(Utility::getImagePath(image));

  const auto isOwn = [](const Node* node) {
    // Goes up through the parents, as a picture deep inside a head or a hero is not the tower's
    // own either.
    for (; node; node = node->parent()) {
      if (dynamic_cast<const RoleHeadLayer*>(node) || dynamic_cast<const ActionSprite*>(node)) return false;
    }
    return true;
  };
  std::vector<std::string> shownPictures;
  for (const Sprite* sprite : sandbox::allShown<Sprite>(shown<TrialTowerLayer>())) {
    if (isOwn(sprite) && sprite->texture()) Utility::addValueToVector(shownPictures, sprite->texture()->name());
  }
  // An empty list would be a subset of anything, so a fair number of pictures must be on show
  // first.
  ASSERT_THAT(shownPictures, testing::SizeIs(testing::Gt(5u)));
  EXPECT_THAT(read, testing::IsSupersetOf(shownPictures));
}

// With a record of 62 the second entry starts at 31, half of it, and the third costs 61, one less
// than the record. A record of 1 has no half, so only the third entry opens, at 0. For the largest
// int the half price stays at 2147483647 and does not wrap round.
TEST_F(Tower, EachEntryStartsAtItsFloorOfTheRecordForItsPrice) {
  struct Case {
    int record;
    const char* halfPrice;
    const char* recordPrice;
    bool halfOpen, recordOpen;
  };
  for (const Case& each : {Case{0, "0", "0", false, false},
                           {1, "0", "0", false, true},
                           {std::numeric_limits<int>::max(), "2147483647", "2147483646", true, true},
                           {62, "25000", "61", true, true}}) {
    SCOPED_TRACE(each.record);
    openTower(0, each.record);
    EXPECT_EQ(textOf("lab_enter1"), "10000");
    EXPECT_EQ(textOf("lab_enter2"), each.halfPrice);
    EXPECT_EQ(textOf("lab_enter3"), each.recordPrice);
    EXPECT_EQ(isUsable("btn_enter2"), each.halfOpen);
    EXPECT_EQ(isUsable("btn_enter3"), each.recordOpen);
  }
  press("btn_enter2");
  EXPECT_EQ(lastRequest("tower.selfloor"), (sfs::Object{{"floor", 31}}));
}

TEST_F(Tower, WithoutAttemptsAnEntryOffersToBuyOne) {
  openTower(0, 62, 0);
  press("btn_enter1");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "tower_1", 50));
  // Nothing is entered or bought until the prompt is agreed to, and agreeing buys the attempt
  // without entering.
  EXPECT_EQ(sent("tower.selfloor"), 0u);
  agree();
  EXPECT_EQ(sent("tower.addtimes"), 1u);
}

TEST_F(Tower, AnEnteredRunClimbsToItsFloorAndTheNextFloorIsFought) {
  openTower(0);
  press("btn_enter1");
  waitForClimb();
  EXPECT_TRUE(isShown("layer_content"));
  EXPECT_FALSE(isUsable("btn_reward_leave")) << "nothing is passed on the first floor";
  EXPECT_EQ(sent("tower.fight"), 0u);

  // The hero climbs first and the fight is asked for afterwards, hence the wait before the count.
  press("btn_next_floor");
  waitForClimb();
  EXPECT_EQ(sent("tower.fight"), 1u);
  EXPECT_EQ(client().tower.iCurFloor, 1);
  EXPECT_THAT(battles, ElementsAre(SceneId::TrialTower));
}

TEST_F(Tower, AtTheTopOnlyTheRewardIsLeft) {
  // The floor is the next one to fight, so one past the top means that all twenty are passed.
  openTower(g_tower_iMaxFloor + 1);
  EXPECT_FALSE(isUsable("btn_next_floor"));
  EXPECT_FALSE(isUsable("btn_fast_fight"));
  EXPECT_FALSE(isUsable("btn_leave"));
  EXPECT_TRUE(isUsable("btn_reward_leave"));
  EXPECT_EQ(textOf("lab_next_exp"), word("trialtowerWord.plist", "12"));
  // Twenty floors passed: 100 + 101 + ... + 119.
  EXPECT_EQ(textOf("lab_all_exp"), "2190");
}

TEST_F(Tower, TheRewardEndsTheRunOnlyOnceItsNoticeIsConfirmed) {
  openTower(5);
  press("btn_reward_leave");
  // At floor 5 four floors are passed: 100 + 101 + 102 + 103 = 406.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "reward_leave", 4, 100 + 101 + 102 + 103));
  agree();
  EXPECT_EQ(sent("tower.getreward"), 1u);
  EXPECT_EQ(shownWarning(), word("trialtowerWord.plist", "11") + "1000.");
  // The reward has been granted by now, but the tower stays until its notice is agreed to as well.
  EXPECT_TRUE(shown<TrialTowerLayer>());
  agree();
  waitUntil([] { return !shown<TrialTowerLayer>(); });
}

// From floor 3 to 13 there are eleven floors, and the report keeps the last seven, 7 to 13. The
// "bat" in the answer marks the last one as lost.
TEST_F(Tower, TheReportClimbsPastTheLastSevenFloorsWithoutFightingAndReplaysTheLostOne) {
  openTower(3);
  server.answerNext("tower.autofight", R"({"info": {"floor": 13, "record": 62, "fcount": 1}, "start": 3,
                                          "bat": "@lostMonsterFight"})");
  press("btn_fast_fight");
  wait(slide);
  // The number of rows alone is not enough: seven are there as soon as floor 9 is listed, so the
  // last row must be floor 13 too.
  waitUntil([] { return reportRows().size() == 7 && reportRows().back() == "Floor 13"; });
  waitForClimb();
  // Only the lost floor brings no experience.
  EXPECT_THAT(reportRows(),
              ElementsAre("Floor 7   Experience", "Floor 8   Experience", "Floor 9   Experience",
                          "Floor 10   Experience", "Floor 11   Experience", "Floor 12   Experience", "Floor 13"));
  EXPECT_EQ(sent("tower.fight"), 0u);

  // The lost floor's button starts the battle scene from the report, and the floor to fight stays
  // 13.
  press(labelSaying(word("btnWord.plist", "btn_check")));
  EXPECT_THAT(battles, ElementsAre(SceneId::TrialTower));
  EXPECT_EQ(client().tower.iCurFloor, 13);
}

TEST_F(Tower, AReportWithoutALossClimbsOneFloorMore) {
  openTower(3);
  // Without "bat" floor 6 is listed as passed, so four rows appear and each brings experience.
  server.answerNext("tower.autofight", R"({"info": {"floor": 6, "record": 62, "fcount": 1}, "start": 3})");
  press("btn_fast_fight");
  wait(slide);
  waitUntil([] { return reportRows().size() == 4; });
  waitForClimb();
  EXPECT_THAT(reportRows(), ElementsAre("Floor 3   Experience", "Floor 4   Experience", "Floor 5   Experience",
                                        "Floor 6   Experience"));
  EXPECT_EQ(sent("tower.fight"), 0u);

  // The oldest row lies below the report's title, not under it.
  float titleBottom = 0, firstRowTop = 0;
  for (const Label* label : sandbox::allShown<Label>(nodeNamed("layer_fastfight_info"))) {
    if (label->text() == "Auto climb") titleBottom = label->worldBox().minY();
    if (label->text() == "Floor 3   Experience") firstRowTop = label->worldBox().maxY();
  }
  // A title that is not found leaves 0, which this catches before the comparison.
  ASSERT_GT(titleBottom, 0);
  EXPECT_LT(firstRowTop, titleBottom);
}

// A report that starts at the bottom of the range names its floor and the experience of none below it.
TEST_F(Tower, AReportFromTheBottomOfTheRangeShowsItsFirstFloor) {
  openTower(3);
  server.answerNext("tower.autofight", R"({"info": {"floor": 6, "record": 62, "fcount": 1}, "start": -2147483648})");
  press("btn_fast_fight");
  wait(slide);
  // Only the first row is awaited, since more than two billion floors lie between this start and
  // floor 6.
  waitUntil([] { return !reportRows().empty(); });
  EXPECT_EQ(reportRows().front(), "Floor -2147483648   Experience");
}

TEST_F(Tower, OnceTheReportClosesTheHeroStandsOnTheFloorBelowTheNextOneToFight) {
  // After a loss at floor 6 the report has climbed to floor 5; after a run without a loss, one floor more.
  for (const auto& [battle, reached] : {std::pair{R"(, "bat": "@lostMonsterFight")", 5}, {"", 6}}) {
    openTower(3);
    // Floor 3 is the next to fight, so the hero stands on the one below it.
    EXPECT_EQ(floorUnderHero(), 2);
    server.answerNext("tower.autofight",
                      fmt::format(R"({{"info": {{"floor": 6, "record": 62, "fcount": 1}}, "start": 3{}}})", battle));
    press("btn_fast_fight");
    wait(slide);
    waitUntil([] { return reportRows().size() == 4; });
    waitForClimb();
    EXPECT_EQ(floorUnderHero(), reached);
    press("btn_fastfight_confirm");
    wait(slide);
    // The next floor to fight is 6 in both cases. After a run without a loss the hero therefore
    // goes back from 6 to 5; after a loss he is there already.
    EXPECT_EQ(floorUnderHero(), 5) << battle;
  }
}

TEST_F(Tower, AnAutomaticFightThatIsNotFreeAsksFirst) {
  // openTower is not used because it reports a free climb; this answer leaves "free" out.
  receive("tower.getinfo", R"({"info": {"floor": 3, "record": 62, "fcount": 2}})");
  open(SceneId::TrialTower);
  wait(slide);
  press("btn_fast_fight");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "tower_autofight", g_tower_iPriceAutoFight));
  EXPECT_EQ(sent("tower.autofight"), 0u);
  agree();
  EXPECT_EQ(sent("tower.autofight"), 1u);
}

TEST_F(Tower, LeavingDuringTheReportLeavesNothingClimbingForTheNextTower) {
  openTower(3);
  server.answerNext("tower.autofight", R"({"info": {"floor": 13, "record": 62, "fcount": 1}, "start": 3,
                                          "bat": "@lostMonsterFight"})");
  press("btn_fast_fight");
  // Long enough for the report to open but too short for its seven rows, so the tower is left in
  // the middle of a climb.
  wait(slide + 0.5);
  ASSERT_LT(reportRows().size(), 7u) << "the report is still climbing";
  press("btn_close");
  waitUntil([] { return !shown<TrialTowerLayer>(); });

  open(SceneId::TrialTower);
  // Gives a climb left over from the first tower time to show itself in the new one.
  wait(3);
  EXPECT_FALSE(shown<TrialTowerLayer>()->isScheduled("floor_move"));
  EXPECT_FALSE(isShown("layer_fastfight_info"));
  press("btn_next_floor");
  waitForClimb();
  EXPECT_EQ(sent("tower.fight"), 1u) << "touches are open, and the climb is the player's";
}

}  // namespace
