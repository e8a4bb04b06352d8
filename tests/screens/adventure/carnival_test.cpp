/*
 * Plays the carnival by hand against the practice server: its strip of twenty stages, the one
 * stage that can be fought, refused fights and the ways out. Each test enters through the fixture,
 * which stores the progress before the scene opens and then waits for the strip to slide to its
 * place. Fights run through the real battle and back, so the tests also watch the held return
 * scene, which has to survive a fight and be dropped on leaving otherwise.
 */
#include <fmt/format.h>

#include "battle/battle_layer.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/adventure/carnival/carnival_layer.h"
#include "screens/adventure/carnival/carnival_level_layer.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

class Carnival : public ByHand {
 protected:
  static constexpr double slideSeconds = 1.6;

  // Progress and round length must be in place before the scene opens. The stages won count within
  // the round: 7 won in a round of 5 leaves stage 3 next, and in a round of 20 stage 8.
  void openCarnival(int won, int round = 20) {
    setVariables({{"actatlas", won}});
    model().systemBuff.actfb = round;
    open(SceneId::Carnival);
    wait(slideSeconds);
  }
  static std::string pictureOf(std::string_view name) {
    const auto* sprite = dynamic_cast<const Sprite*>(nodeNamed(name));
    return sprite ? sprite->pictureName() : "";
  }
  static bool turns(std::string_view name) { return nodeNamed(name)->rotation() != 0; }
  // The centre is taken in the node's own coordinates and carried to the window's, so the strip's
  // slide is included. The node must exist.
  static float windowX(std::string_view name) {
    const Node* node = nodeNamed(name);
    return node->toWorld(node->size().centre()).x;
  }
  /// Whether the button asks for a fight, which the server refuses.
  bool asksAgain(std::string_view name) {
    // Only the growth of the count tells, since the test has already sent a fight of its own. The
    // queued refusal keeps a live button from opening a battle.
    const std::size_t before = sent("atlas.actfight");
    server.answerNext("atlas.actfight", {{"ret", 8}});
    press(std::string(name));
    clearPrompts();
    return sent("atlas.actfight") > before;
  }
  // A failed assertion here returns from this helper alone, so the caller wraps it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void fightAndComeBack(int stage) {
    tap(fmt::format("btn_level{}", stage));
    ASSERT_TRUE(fightThrough());
    ASSERT_TRUE(waitFor<CarnivalLevelLayer>());
    wait(slideSeconds);
  }
};

TEST_F(Carnival, TheProgressGoesRoundAndOnlyTheNextStageIsFought) {
  openCarnival(7, 5);
  EXPECT_EQ(pictureOf("btn_level2"), "images/youlechang/level-y-di.png");
  EXPECT_EQ(pictureOf("btn_level3"), "images/youlechang/level-y-di.png");
  EXPECT_EQ(pictureOf("btn_level4"), "images/youlechang/level-y-di2.png");
  EXPECT_TRUE(turns("btn_level3"));
  EXPECT_FALSE(turns("btn_level2"));

  // Every fifth stage shows the boss, grey where it is not reached yet.
  int bosses = 0, greyBosses = 0;
  for (const Sprite* sprite : sandbox::allShown<Sprite>(nodeNamed("layer_drag"))) {
    // Sprites of the GraySprite type carry the boss picture too and are left out of the count.
    if (sprite->pictureName() != "images/others/coatIcon/boss.png" || dynamic_cast<const GraySprite*>(sprite)) continue;
    ++bosses;
    greyBosses += Utility::isSpriteGray(sprite);
  }
  // Stages 5, 10, 15 and 20 show the boss, and all four lie past stage 3, the next to fight. The
  // other sixteen carry the glyph labels counted below.
  EXPECT_EQ(bosses, 4);
  EXPECT_EQ(greyBosses, 4);
  EXPECT_EQ(sandbox::allShown<GlyphLabel>(nodeNamed("layer_drag")).size(), 16u);
  EXPECT_FALSE(isShown("btn_wipe3"));

  press("btn_level1");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "carnival_battle_pass"));
  clearPrompts();
  press("btn_level4");
  // Neither the beaten stage 1 nor stage 4, beyond the next one, may have sent a request.
  EXPECT_EQ(sent("atlas.actfight"), 0u);
}

TEST_F(Carnival, ProgressPastTheLastStageTurnsNoneAndRestsOnTheLast) {
  // One progress past the twentieth stage of a longer round, and two rounds of no usable length,
  // zero and negative.
  for (const auto& [won, round] : {std::pair{25, 40}, {31, 0}, {20, -1}}) {
    openCarnival(won, round);
    for (int stage = 1; stage <= 20; ++stage) EXPECT_FALSE(turns(fmt::format("btn_level{}", stage))) << won;
    const Node* strip = nodeNamed("layer_drag");
    // The strip's right edge rests at 960, so it has slid to its end.
    EXPECT_NEAR(strip->x() + strip->width(), 960, 1) << won;
    press("btn_level20");
    EXPECT_EQ(shownWarning(), word("warningWord.plist", "carnival_battle_pass"));
    clearPrompts();
  }
}

TEST_F(Carnival, TenFightsInARowEachComeBackToTheStrip) {
  openCarnival(7);
  for (int stage = 8; stage < 18; ++stage) {
    ASSERT_NO_FATAL_FAILURE(fightAndComeBack(stage));
    EXPECT_TRUE(turns(fmt::format("btn_level{}", stage + 1))) << stage;
    // The stage just won stands in the middle, not the one that turns.
    EXPECT_NEAR(windowX(fmt::format("btn_level{}", stage)), 480, 1) << stage;
    EXPECT_EQ(pictureOf(fmt::format("btn_level{}", stage)), "images/youlechang/level-y-di.png");
  }
  EXPECT_EQ(server.variable("actatlas"), sfs::Value(17));
  EXPECT_EQ(client().battle.heldReturn, SceneId::Carnival);
}

TEST_F(Carnival, ARefusedFightLeavesNoFightAskedForAndTheButtonAsTheCodeSays) {
  struct Case {
    std::string_view answer;
    bool buttonBack;
  };
  for (const auto& [answer, buttonBack] :
       {Case{R"({"ret": 12})", false}, {R"({"ret": 8})", true}, {R"({"ret": 14})", true}, {R"({"ret": null})", true}}) {
    // Opening anew for each answer gives every case a fresh button.
    openCarnival(7);
    server.answerNext("atlas.actfight", answer);
    press("btn_level8");
    clearPrompts();
    EXPECT_EQ(asksAgain("btn_level8"), buttonBack) << answer;

    // Another screen's fight, which the carnival did not ask for, stays where it is.
    receive("atlas.fight");
    wait(2);
    EXPECT_FALSE(shown<BattleLayer>()) << answer;
    EXPECT_TRUE(shown<CarnivalLevelLayer>()) << answer;
  }
}

TEST_F(Carnival, LeavingTheCarnivalOtherwiseThanForItsFightForgetsIt) {
  openCarnival(7);
  EXPECT_EQ(client().battle.heldReturn, SceneId::Carnival);
  open(SceneId::Home);
  EXPECT_FALSE(client().battle.heldReturn);

  openCarnival(7);
  tap("btn_close");
  settle();
  EXPECT_FALSE(client().battle.heldReturn);
  EXPECT_TRUE(waitFor<HomeLayer>());
}

TEST_F(Carnival, TheParkOpensAtNightAsLastSeen) {
  // Stored before the scene opens, which then shows the night's pieces in full and the day's not
  // at all.
  DataBase::saveIsNight(true);
  openCarnival(7);
  EXPECT_EQ(nodeNamed("star0")->opacity(), 255);
  EXPECT_EQ(nodeNamed("moon")->opacity(), 255);
  EXPECT_EQ(nodeNamed("img_cloud_1")->opacity(), 0);
  EXPECT_EQ(nodeNamed("day_bg")->opacity(), 0);
}

}  // namespace
