/*
 * Checks the star signs, from the wheel's bare arithmetic up to firing a sign on the open screen.
 * The screen draws what the star.init answer says, so most tests queue a small answer, open, fire
 * and then look at pictures, texts and the star.add request. A fire may be refused, fail, succeed
 * or complete a group, and each outcome must leave its own trace. Odd answers, with unknown signs
 * or the largest integers, must still give a drawn screen.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/client.h"
#include "client/star/star.h"
#include "core/config/growth.h"
#include "platform/engine/base/log.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/growth/star/decompose_layer.h"
#include "screens/growth/star/star_layer.h"
#include "screens/growth/star/star_wheel.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/action_sprite.h"

namespace {

using sfs::Object;

// Adds one for each running effect whose file name is exactly this, so 0 can mean that it has
// ended as well as that it was not started.
int effectsNamed(std::string_view file) {
  int count = 0;
  for (const auto* sprite : sandbox::allShown<ActionSprite>(nullptr)) count += sprite->fileName() == file;
  return count;
}

TEST(StarWheel, TurnsByWholeStepsAndTheShorterWayPastTheFirstSign) {
  // A sign takes 30 degrees and the numbers grow as the angle falls. Whole turns drop out: -390 is
  // -360 and -30, which gives sign 1.
  EXPECT_EQ(starWheel::getStarTypeWithRotation(0), 0);
  EXPECT_EQ(starWheel::getStarTypeWithRotation(-30), 1);
  EXPECT_EQ(starWheel::getStarTypeWithRotation(30), 11);
  EXPECT_EQ(starWheel::getStarTypeWithRotation(-390), 1);
  EXPECT_EQ(starWheel::getStarTypeWithRotation(360), 0);

  // A started step counts as a full one, away from zero in both directions, so even a move of -1
  // turns the wheel by one.
  EXPECT_EQ(starWheel::stepsOfMove(10), 1);
  EXPECT_EQ(starWheel::stepsOfMove(-50), -3);
  EXPECT_EQ(starWheel::stepsOfMove(-1), -1);

  // From 0 to 10 the shorter way is 2 steps back, 0.6 seconds at 0.3 each, and 11 to 0 is one
  // step. From 2 to 9 it takes 5 steps back, which would be 1.5 seconds but is held at 1.
  EXPECT_FLOAT_EQ(starWheel::turnSeconds(0, 10), 0.6f);
  EXPECT_FLOAT_EQ(starWheel::turnSeconds(11, 0), 0.3f);
  EXPECT_FLOAT_EQ(starWheel::turnSeconds(2, 9), 1.0f);

  // The rank is spread over four marks, the first ones filled first: 6 gives 2, 2, 1, 1, which
  // adds up to 6 again.
  const std::vector<int> rankSix{2, 2, 1, 1};
  for (int mark = 0; mark < 4; ++mark) EXPECT_EQ(starWheel::rankMarkOf(6, mark), rankSix[mark]) << mark;
  EXPECT_EQ(starWheel::rankMarkOf(0, 0), 0);
}

class Stars : public ByHand {
 protected:
  // A hundred of each star, so that a fire is not short of stars unless a test lowers them.
  void SetUp() override { setVariables({{"star1", 100}, {"star2", 100}, {"star3", 100}, {"star4", 100}}); }
  // Gives an empty name for a node that is missing, is no sprite or has no texture yet, so a
  // comparison fails plainly instead of crashing.
  static std::string pictureOf(std::string_view name) {
    const auto* sprite = dynamic_cast<const Sprite*>(nodeNamed(name));
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }
  // Settles so that the answer to star.init is in and drawn. A reply for it has to be queued
  // before this call.
  void openStars() {
    open(SceneId::Star);
    settle();
  }
};

TEST_F(Stars, NothingIsFiredOrPricedBeforeTheSignsHaveCome) {
  server.hold("star.init");
  // Lowers the VIP level needed for half price to 0, so the choice is open to the test's player.
  g_star_iReqVipLevelHalf = 0;
  open(SceneId::Star);
  // The half-price choice is made while the signs are still out. It must hold until they come, as
  // the 4 below shows.
  press("flag_choose");
  press("btn_fire");
  EXPECT_FALSE(isShown("icon_stuff1"));
  EXPECT_EQ(sent("star.add"), 0u);
  server.release("star.init");
  settle();
  EXPECT_TRUE(isShown("icon_stuff1"));
  EXPECT_EQ(textOf("icon_stuff1"), "4");  // half of 8
}

TEST_F(Stars, SignsAreFoundByTypeWhateverTheirNumber) {
  // Sign 5 is sent before sign 0 and the other ten are left out, so reading the list by index
  // would pick the wrong sign.
  server.answerNext("star.init", R"({"stars": [
      {"type": 5, "prop": 2, "stage": 2, "lv": 1, "max": 10, "total": 30, "dust": 6},
      {"type": 0, "prop": 1, "stage": 3, "lv": 4, "max": 10, "total": 30, "dust": 9}], "props": []})");
  openStars();
  // Dust 9 belongs to type 0, the sign selected at first, although it stands second in the answer.
  EXPECT_EQ(textOf("icon_stuff1"), "9");
  // Picture numbers start at 1, so type 5 is drawn from 6. Type 3 was not sent and still gets a
  // picture, 4-1.
  EXPECT_THAT(pictureOf("star_pos5"), testing::EndsWith("xing/6-2.png"));
  EXPECT_THAT(pictureOf("star_pos3"), testing::EndsWith("xing/4-1.png"));
  press("btn_fire");
  EXPECT_EQ(lastRequest("star.add"), (Object{{"type", 0}, {"halve", false}}));
}

// The server names a group's signs; one that is none of the twelve has no picture, and the others keep theirs.
TEST_F(Stars, AGroupStarOfAnUnknownSignLeavesTheOthersDrawn) {
  server.answerNext("star.init", R"({"stars": [{"type": 0, "prop": 1, "lv": 1, "max": 10, "total": 30, "dust": 5}],
      "props": [{"prop": 1, "idx": 1, "stars": [{"type": 2147483647, "lv": 5}, {"type": 4, "lv": 5}]}]})");
  // Collects the pictures that could not be found. Any such miss must name the odd type itself, so
  // a miss for an ordinary picture fails the test.
  std::vector<std::string> misses;
  engine::setMissListener([&misses](std::string_view miss) { misses.emplace_back(miss); });
  openStars();
  // The second star of the group, type 4, is drawn in spite of the unknown one before it.
  EXPECT_THAT(pictureOf("star2"), testing::EndsWith("xing/5-4.png"));
  EXPECT_THAT(misses, testing::Each(testing::HasSubstr("2147483647")));
}

TEST_F(Stars, ASignAtTheTopOfTheRangeShowsTheMarksOfTheLastStageAndItsLevel) {
  server.answerNext("star.init", R"({"stars": [{"type": 0, "prop": 1, "stage": 2147483647, "lv": 2147483647,
      "max": 2147483647, "total": 30, "dust": 5}], "props": []})");
  std::vector<std::string> misses;
  engine::setMissListener([&misses](std::string_view miss) { misses.emplace_back(miss); });
  openStars();
  const auto marks = std::ranges::count_if(sandbox::allShown<Sprite>(nullptr), [](const Sprite* sprite) {
    return sprite->texture() && sprite->texture()->name().ends_with("xing/lv_star.png");
  });
  // The stage is far beyond the last one, and the marks stay at three.
  EXPECT_EQ(marks, 3);
  const auto next = sandbox::allShown<Label>(nodeNamed("flag_next_info"));
  // The next level shown is the same number again: one more would overflow an int.
  EXPECT_TRUE(std::ranges::any_of(next, [](const Label* label) { return label->text() == "2147483647"; }));
  EXPECT_THAT(misses, testing::Each(testing::HasSubstr("2147483647")));
}

TEST_F(Stars, TheCappedAndTheCompleteSignAreNotFired) {
  struct Case {
    int lv, max, total;
    std::string warning;
  };
  // Level 10 of 10 is the end of a stage, with 30 in all still ahead. At 30 both limits are met,
  // and the message for the whole sign wins.
  for (const Case& each :
       {Case{10, 10, 30, "This stage is complete at level 10."}, Case{30, 30, 30, "This sign is fully lit."}}) {
    server.answerNext("star.init", fmt::format(R"({{"stars": [{{"type": 0, "prop": 1, "lv": {}, "max": {},
        "total": {}, "dust": 5}}], "props": []}})",
                                               each.lv, each.max, each.total));
    // The queued answer serves one request, so each case opens the screen anew to have its sign
    // read.
    openStars();
    press("btn_fire");
    EXPECT_EQ(shownWarning(), each.warning);
    clearPrompts();
  }
  EXPECT_EQ(sent("star.add"), 0u);
}

TEST_F(Stars, HalfPriceCostsHalfTheStarsAndTheDiamonds) {
  g_star_iReqVipLevelHalf = 0;
  server.answerNext("star.init", R"({"stars": [{"type": 0, "prop": 1, "lv": 1, "max": 10, "total": 30, "dust": 25,
      "dia": 40}], "props": []})");
  // Half of 25 is rounded down to 12, just what the player has, while the diamonds are one short
  // of 40. The refused fire is therefore due to the diamonds.
  setVariables({{"star1", 12}, {"diamond", 39}});
  openStars();
  press("flag_choose");
  EXPECT_EQ(textOf("icon_stuff1"), "12");
  EXPECT_EQ(textOf("icon_stuff2"), "40");
  press("btn_fire");
  EXPECT_EQ(sent("star.add"), 0u);
  clearPrompts();
  // One diamond more and the same press goes through, with halve set in the request.
  setVariables({{"diamond", 40}});
  press("btn_fire");
  EXPECT_EQ(lastRequest("star.add"), (Object{{"type", 0}, {"halve", true}}));
}

// Sign 0 has the group of element 1 with signs 0, 4 and 8, whose stars at level 5 of signs 4 and 8 have arrived.
constexpr const char* nearlyComplete = R"({"stars": [
    {"type": 0, "prop": 1, "stage": 1, "lv": 4, "max": 10, "total": 30, "dust": 5, "nextval": 5},
    {"type": 4, "prop": 1, "stage": 1, "lv": 6, "max": 10, "total": 30, "dust": 5},
    {"type": 8, "prop": 1, "stage": 1, "lv": 5, "max": 10, "total": 30, "dust": 5}],
  "props": [{"prop": 1, "idx": 1, "stars": [{"type": 0, "lv": 5, "arrive": false}, {"type": 4, "lv": 5, "arrive": true},
    {"type": 8, "lv": 5, "arrive": true}], "attrs": [{"attr": 1, "val1": 20, "val2": 45}]}]})";

TEST_F(Stars, ARefusedFireLeavesTheNextGroupAsItIs) {
  server.answerNext("star.init", nearlyComplete);
  openStars();
  // Queued after the opening, for the fire that follows. The group needs just sign 0 at level 5,
  // so a fire wrongly taken as done would complete it.
  server.answerNext("star.add", R"({"ret": 27})");
  press("btn_fire");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_star"));
  clearPrompts();
  press("star2");  // turns to sign 4, in the same group
  wait(1.5);
  // Picture 1-4 is sign 0 as not yet arrived, in contrast to 1-1 once the group is complete.
  EXPECT_THAT(pictureOf("star1"), testing::EndsWith("xing/1-4.png"));
  EXPECT_EQ(effectsNamed("ui-xz-fenshu.act"), 0);
}

TEST_F(Stars, AFailedFireLeavesTheGroupAndRaisesNothing) {
  server.answerNext("star.init", nearlyComplete);
  openStars();
  server.answerNext("star.add", R"({"succ": false, "stars": [{"type": 0, "lose": 10}]})");
  press("btn_fire");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "fire_fail"));
  // A failed fire still adds to the chance: the lose value 10 is shown as a gain of 10%.
  EXPECT_THAT(texts(), testing::Contains("+10%"));
  // Turns to another sign of the group, so that the group is looked at again after the failure.
  press("star3");
  wait(1.5);
  EXPECT_THAT(pictureOf("star1"), testing::EndsWith("xing/1-4.png"));
  EXPECT_EQ(effectsNamed("ui-xz-fenshu.act"), 0);
}

TEST_F(Stars, AFireThatCompletesTheGroupCelebratesItOnce) {
  server.answerNext("star.init", nearlyComplete);
  openStars();
  server.answerNext("star.add", R"({"succ": true, "stars": [{"type": 0, "lv": 5}],
      "props": [{"prop": 1, "stars": [{"type": 0, "lv": 5, "arrive": true}, {"type": 4, "lv": 5, "arrive": true},
        {"type": 8, "lv": 5, "arrive": true}], "attrs": [{"attr": 1, "val1": 45, "val2": 45}]}]})");
  press("btn_fire");
  // Long enough for the celebration to have begun, and short enough for its effect to be counted
  // still.
  wait(1.6);
  EXPECT_THAT(pictureOf("star1"), testing::EndsWith("xing/1-1.png"));
  EXPECT_EQ(effectsNamed("ui-xz-fenshu.act"), 1);
  // Sign 4 has the same completed group, so turning to it would show a second celebration if that
  // hung on the group's state and not on the fire.
  press("star2");
  wait(1.5);
  EXPECT_EQ(effectsNamed("ui-xz-fenshu.act"), 0);
}

TEST_F(Stars, TheWheelTurnsToATouchedGroupStarAndByDrag) {
  openStars();
  press("star2");  // sign 4, in the practice server's group of element 1
  wait(1.1);
  EXPECT_EQ(textOf("cur_star"), word("starWord.plist", "star4"));
  // Dragging along the wheel must leave sign 4; which sign it stops at is left open.
  drag("star_pos4", "star_pos3");
  wait(2);
  EXPECT_NE(textOf("cur_star"), word("starWord.plist", "star4"));
}

// The answer picks the signs' looks after the screen has opened; its loader has read every one of them by then.
TEST_F(Stars, TheLoaderReadsAheadEveryLookThatTheAnswerPicks) {
  // The pop-up and the scene have separate routes, and each must read ahead by itself.
  for (const bool asPopup : {false, true}) {
    SCOPED_TRACE(asPopup ? "pop-up" : "scene");
    asPopup ? open(LayerId::Star) : open(SceneId::Star);
    settle();
    // Gathers the parts whose looks hang on the answer: the selected sign's details and, for each
    // of the twelve signs, its star and its prop.
    std::vector<Node*> parts{nodeNamed("cur_star"), nodeNamed("flag_prop"), nodeNamed("icon_stuff1")};
    for (int sign = 0; sign < 12; ++sign) {
      parts.push_back(nodeNamed(fmt::format("star_pos{}", sign)));
      parts.push_back(nodeNamed(fmt::format("prop{}", sign)));
    }
    const PicturesReadAhead pictures =
        asPopup ? picturesReadAhead(LayerId::Star, parts) : picturesReadAhead(SceneId::Star, parts);
    // Makes sure the parts do show pictures, as an empty list would satisfy the next check.
    EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(12u)));
    // The selection's effect draws a ring of its own, which its action file names, and which is read with the rest.
    EXPECT_THAT(pictures.unread, testing::IsEmpty());
    press("btn_close");
    settle();
  }
}

TEST_F(Stars, TheDecompositionTakesTheSignsPlaceAndGivesItBack) {
  openStars();
  press("btn_hole");
  EXPECT_NE(shown<DecomposeLayer>(), nullptr);
  EXPECT_EQ(shown<StarLayer>(), nullptr);
  press("btn_close");
  EXPECT_EQ(shown<DecomposeLayer>(), nullptr);
  EXPECT_NE(shown<StarLayer>(), nullptr);
  // Coming back asks for the signs again, once for each time the star screen is opened.
  EXPECT_EQ(sent("star.init"), 2u);
}

}  // namespace

namespace {

// The practice server keeps the signs: each fire spends the sign's stars and climbs a level, for good.
TEST_F(Stars, EachFireSpendsItsStarsAndTheSignKeepsClimbing) {
  openStars();
  // Read before the first fire, so the spending is measured as a difference and not from a fixed
  // purse.
  const int stars = client().getMyIntVar("star1");
  EXPECT_EQ(textOf("icon_stuff1"), "8");
  for (int fire = 0; fire < 3; ++fire) {
    press("btn_fire");
    wait(2);
  }
  // Three fires at 8 stars each make 24.
  EXPECT_EQ(stars - client().getMyIntVar("star1"), 24);
  EXPECT_THAT(textOf("info_bg"), testing::HasSubstr("5/10"));
  // Opening again fetches the signs anew, so the level must come from what the server kept and not
  // from the closed screen.
  openStars();
  EXPECT_THAT(textOf("info_bg"), testing::HasSubstr("5/10"));
}

}  // namespace
