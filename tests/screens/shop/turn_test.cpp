/*
 * Checks the prize wheel twice over: first the bare arithmetic that aims a spin, then the whole
 * screen, driven by button presses against a practice server. The aim functions choose a starting
 * speed whose decaying ticks add up to a rotation with the wanted slot on top, and the screen
 * tests measure where the wheel really stopped with the same slotAngle and offTop. A draw sends
 * turn.divine, the reply starts the wheel, and its line joins the list of wins once the show is
 * over. The fixture's helpers look the screen up at each call, so a test may close and reopen it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "client/client.h"
#include "client/turn/turn.h"
#include "core/item_names.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/shop/turn/turn_layer.h"
#include "screens/shop/turn/turn_prizes.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"

namespace {

using State = TurnLayer::DrawState;

/// Where a slot stands when the wheel has turned so far: 0 is straight up.
float slotAngle(float rotation, int slot) {
  // fmod keeps the sign of its dividend, so a wheel turned backwards gives a negative angle:
  // -725.5 at slot 0 leaves -5.5, which the next line lifts to 354.5.
  const float angle = std::fmod(rotation + static_cast<float>(slot) * slotDegrees, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}
// The distance from the top on whichever side is nearer, so that 354.5 counts as 5.5 and an aim
// that stops just short is judged like one that goes just past.
float offTop(float angle) { return std::min(angle, 360 - angle); }

// Crosses three decays with starts that are zero, positive, negative and several turns in, since
// the correction for the start must hold for each of them and for each slot.
TEST(WheelAim, TheSpinEndsWithTheAimedSlotOnTop) {
  for (const float decay : {0.93f, 0.95f, 0.98f}) {
    for (const float start : {0.0f, 137.0f, -725.5f, 3600.0f}) {
      for (int slot = 0; slot < wheelSlots; ++slot) {
        float speed = 200;
        // The distance is what the uncorrected speed would cover; adjustSpeed then bends it
        // towards the slot, given the start and the slot's own offset in degrees.
        const float distance = getRotationAngle(speed, decay, getRotationNum(speed, decay));
        speed = adjustSpeed(distance, decay, start, static_cast<float>(slot) * slotDegrees);
        float rotation = start;
        // Replays the ticks as a geometric series that ends below half a degree. An uncorrected
        // 200 at a decay of 0.95, for example, travels about (200 - 0.5) / 0.05 = 3990 degrees.
        for (; speed >= 0.5f; speed *= decay) rotation += speed;
        // Half a degree that the last slow ticks leave, and up to one that the aim drops with the start's fraction.
        EXPECT_LT(offTop(slotAngle(rotation, slot)), 1.5f) << decay << " " << start << " " << slot;
        EXPECT_GT(rotation - start, 360) << "at least a whole turn";
      }
    }
  }
}

// The practice wheel 0: gold, stones, energy, stardust, reputation, a chest, diamonds and a pet. The first single
// draw is free and wins stones; then three cards pay; a several-draw wins ten prizes.
class Turn : public ByHand {
 protected:
  // The screen opens before each test's body, so an answer that must differ from the practice one
  // arrives later through receive or answerNext.
  Turn() { open(LayerId::Turn); }

  static TurnLayer& screen() { return *shown<TurnLayer>(); }
  static State state() { return screen().drawState(); }
  void draw(int index) { press("btn_divine" + std::to_string(index)); }
  // The limit is far longer than the usual wait in these tests, because a spin slows down
  // gradually and a several-draw turns once for each prize.
  void waitForIdle() {
    waitUntil([] { return state() == State::Idle; }, 30);
  }
  // Takes the first list on show, which must be the wheel's own list of wins; the notice that
  // there are none yet is not counted as a line.
  static int winLines() { return sandbox::allShown<ScrollList>(nullptr).front()->getSubNodeCount(); }
};

// The wheel's slots come with an answer after the screen opens; its loader has read their pictures by then.
TEST_F(Turn, TheLoaderReadsAheadTheWheelsSlotsAndArrow) {
  const PicturesReadAhead pictures =
      picturesReadAhead(LayerId::Turn, {nodeNamed("layer_turn_center"), nodeNamed("turn_arrow")});
  // Without a lower bound, a wheel that showed no pictures would leave nothing unread and pass.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// Slot 1 holds the stones that the free draw wins, so the wheel must rest there whatever way it
// got round.
TEST_F(Turn, ASingleDrawSpinsAndStopsWithItsPrizeOnTop) {
  EXPECT_EQ(textOf("lab_price0"), word("turnWord.plist", "btn_free_divine"));
  const int lines = winLines();
  draw(0);
  EXPECT_EQ(lastRequest("turn.divine"), (sfs::Object{{"type", 0}, {"idx", 0}}));
  EXPECT_EQ(state(), State::Spinning);
  // A second press during the spin is answered by a warning, which has to be cleared before the
  // test goes on.
  draw(0);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "divining"));
  clearPrompts();
  waitForIdle();
  EXPECT_LT(offTop(slotAngle(screen().wheelRotation(), 1)), 1.5f) << "the stones' slot";
  // The line of the win comes after the wheel has gone idle, hence the extra wait before counting.
  wait(2.5);
  EXPECT_EQ(winLines(), lines + 1);
}

// Prize type 2 stands in slots 1 and 3. The reply tells the prize, and the wheel must settle on
// the lower of the two slots.
TEST_F(Turn, TwoSlotsOfOnePrizeStopTheSpinOnTheFirst) {
  receive("turn.getinfo", R"({"@": "wheel", "turns": [
      {"rtype": 3}, {"rtype": 2}, {"rtype": 4}, {"rtype": 2}, {"rtype": 5}, {"rtype": 6}]})");
  draw(0);
  waitForIdle();
  EXPECT_LT(offTop(slotAngle(screen().wheelRotation(), 1)), 1.5f);
}

// A slot's picture is named by its colour grade, 0 to 3; one outside them shows the plain slot.
TEST_F(Turn, ASlotOfAGradeOutsideTheFourShowsThePlainOne) {
  // The two grades lie far above and just below the range, so an index taken from either without a
  // check would leave the table of pictures.
  receive("turn.getinfo", R"({"@": "wheel", "turns": [{"rtype": 3, "col": 2147483647}, {"rtype": 2, "col": -1}]})");
  wait(0.5);
  EXPECT_EQ(screen().drawState(), State::Idle);
  draw(0);
  waitForIdle();
  EXPECT_LT(offTop(slotAngle(screen().wheelRotation(), 1)), 1.5f) << "the stones' slot";
}

TEST_F(Turn, ASeveralDrawTurnsToEachPrizeAndThenGoesIdle) {
  EXPECT_EQ(textOf("lab_divine1"), word("turnWord.plist", "btn_divine", 3)) << "three cards";
  const std::string count = textOf("lab_turn_count");
  const int lines = winLines();
  draw(1);
  // A several-draw goes to Showing rather than Spinning, and waitForIdle then covers the turns for
  // the separate prizes.
  wait(0.1);
  EXPECT_EQ(state(), State::Showing);
  waitForIdle();
  wait(2.5);
  EXPECT_EQ(winLines(), lines + 3) << "a prize for each card";
  // The label ends in the number of cards, so its last two characters are enough: 20 before the
  // draw and 17 after three cards have paid.
  EXPECT_EQ(count.substr(count.size() - 2), "20");
  EXPECT_EQ(textOf("lab_turn_count").substr(textOf("lab_turn_count").size() - 2), "17");
}

// Replies name no draw; they come in the order of the draws, so a late one moves nothing.
TEST_F(Turn, ALateReplyNeverHoldsTheWheelAndARefusalLetsItGo) {
  server.hold("turn.divine");
  draw(0);
  // Just over the time after which the wheel gives up on a held reply, says so and returns to
  // Idle.
  wait(10.5);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "divine_time_out"));
  clearPrompts();
  EXPECT_EQ(state(), State::Idle);
  EXPECT_TRUE(isWaiting()) << "the overlay outlasts the wheel's patience";
  waitUntil([] { return !isWaiting(); });

  draw(0);
  EXPECT_EQ(state(), State::Waiting);
  // Lets both held replies go. The first belongs to the abandoned draw and must be swallowed; the
  // second is the one that this draw waits for.
  server.release("turn.divine");
  settle();
  frames(3);
  EXPECT_NE(state(), State::Idle) << "the second reply spins the wheel";
  waitForIdle();

  server.answerNext("turn.divine", R"({"ret": 8})");
  draw(0);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "divine_no_times"));
  clearPrompts();
  EXPECT_EQ(state(), State::Idle);

  server.answerNext("turn.divine", R"({"ret": 14})");
  draw(0);
  EXPECT_NE(shownWarning(), "");
  clearPrompts();
  EXPECT_EQ(state(), State::Idle);
  draw(0);
  // One request for each of the five presses in this test: the refusals with 8 and 14 left the
  // wheel ready to ask again.
  EXPECT_EQ(sent("turn.divine"), 5u);
}

// Here no second draw is pending when the late reply lands, so nothing may start turning, and the
// next press must still reach the server.
TEST_F(Turn, ALateSingleReplyWhileIdleLeavesTheWheelDrawable) {
  server.hold("turn.divine");
  draw(0);
  wait(10.5);
  clearPrompts();
  server.release("turn.divine");
  settle();
  frames(3);
  EXPECT_EQ(state(), State::Idle);
  draw(0);
  EXPECT_EQ(sent("turn.divine"), 2u);
}

TEST_F(Turn, APricedDrawThatCannotBePaidPromptsAndSendsNothing) {
  receive("turn.getnotice", R"({"tune": {"turn1": 0}})");
  // Takes the free draw away, which turns the button's text into a price: 20 against a purse of 5.
  receive("turn.getinfo", R"({"@": "wheel", "free": 0})");
  setVariables({{"gold", 5}});
  receive("turn.getnotice", R"({"tune": {"turn1": 0}})");
  EXPECT_EQ(textOf("lab_price0"), "20");
  draw(0);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_gold2"));
  // The purse is checked before anything is sent, so the wheel never enters its waiting state.
  EXPECT_EQ(sent("turn.divine"), 0u);
  EXPECT_EQ(state(), State::Idle);
}

TEST_F(Turn, ReopenedItAsksForNoticesAndShowsTheWheelLastChosen) {
  press("btn_turn_type2");
  EXPECT_EQ(lastRequest("turn.getinfo"), (sfs::Object{{"type", 2}}));
  tap("TurnLayer/btn_close");
  // Clears the record of the first visit, so that the counts below belong to the reopening alone.
  server.forgetReceived();
  open(LayerId::Turn);
  EXPECT_EQ(sent("turn.init"), 0u);
  EXPECT_EQ(sent("turn.getnotice"), 1u);
  // The price is that of wheel 2, which shows that the choice outlived the closed screen.
  EXPECT_EQ(textOf("lab_price0"), "100");
}

TEST_F(Turn, BothListsOfWinsSayWhenThereIsNoneUntilTheFirstWin) {
  const std::string none = word("turnWord.plist", "my_reward_none");
  ASSERT_EQ(winLines(), 0);
  EXPECT_THAT(texts(), testing::Contains(none));
  openPopupOn(screen(), LayerId::TurnMyRewardList);
  settle();
  ASSERT_NE(shown<TurnMyRewardListLayer>(), nullptr);
  // Searches inside the popup only, because the wheel below it shows the same words.
  EXPECT_THAT(texts(shown<TurnMyRewardListLayer>()), testing::Contains(none));
  press(shown<TurnMyRewardListLayer>()->node("btn_close"));
  draw(0);
  waitForIdle();
  wait(2.5);
  EXPECT_THAT(texts(), testing::Not(testing::Contains(none)));
}

TEST_F(Turn, MyPrizesListsTheNewestWinFirst) {
  draw(0);
  waitForIdle();
  // The first draw won stones; this answer makes the second win gold, so the order of the two can
  // be told apart.
  server.answerNext("turn.divine", R"({"reward": [{"rtype": 3, "cnt": 500}]})");
  draw(0);
  waitForIdle();
  Node* button = nullptr;
  for (Label* label : sandbox::allShown<Label>(nullptr))
    if (label->text() == word("turnWord.plist", "my_reward_title")) button = label->parent();
  ASSERT_NE(button, nullptr);
  press(button);
  auto* list = shown<TurnMyRewardListLayer>();
  ASSERT_NE(list, nullptr);
  const std::vector<std::string> lines = texts(list);
  const auto gold = std::ranges::find(lines, numberedWord("turnWord.plist", "reward", 3));
  const auto stones = std::ranges::find(lines, Utility::getItemName(10002));
  ASSERT_NE(stones, lines.end());
  // If the gold were missing, its iterator would be the end and this would fail as well; only the
  // stones need a check of their own.
  EXPECT_LT(gold, stones);
}

}  // namespace
