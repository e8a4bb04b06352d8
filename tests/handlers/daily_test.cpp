/*
 * Checks the replies of the daily features: tree, wheel, question, day tasks, check-in, card and
 * main task. Each test receives one or more replies and compares the model and the fired events,
 * with the order of the events being part of what is checked. Sample answers come first where a
 * later, sparser reply has to show what is kept and what is reset.
 */
#include "client/card/card.h"
#include "client/day_task/day_task.h"
#include "client/main_task/main_task.h"
#include "client/question/question.h"
#include "client/sign/sign.h"
#include "client/tree/tree.h"
#include "client/turn/turn.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Daily = SignedIn;

TEST_F(Daily, EventsComeInTheirOrder) {
  // The prize of the first task, which the sample answers once a day.
  constexpr std::string_view firstPrize = R"({"param1": 2, "type": 1, "idx": 0, "rec": 2, "!add": {"star2": 10}})";
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"tree.init",
       {"refresh_tree_info", "refresh_tree_reward", "refresh_tree_notice", "refresh_tree", "add_enter_helper:10",
        "refresh_helper:21", "refresh_helper:22"}},
      // The wish's coupons come first, as the server changes the count before it answers.
      {"tree.wish", {"refresh_coupon", "refresh_tree_info", "tree_wish", "refresh_tree_notice", "refresh_helper:22"}},
      {"tree.getinfo",
       {"refresh_tree_info", "refresh_tree_notice", "refresh_tree", "refresh_tree_reward", "add_enter_helper:10",
        "refresh_helper:21", "refresh_helper:22"}},
      {"turn.init", {"refresh_roleinfo", "refresh_turn_info", "refresh_turn_notice"}},
      {"turn.getnotice", {"refresh_roleinfo", "refresh_divine_buttons", "refresh_turn_notice"}},
      {"turn.divine", {"refresh_roleinfo", "refresh_divine_buttons", "turn_divine_succeed", "refresh_turn_notice"}},
      {"que.getquestion", {"question_get", "add_enter_helper:9", "refresh_helper:20"}},
      // The prize's stars come first too; no task is held yet.
      {"daytask.rec", {"refresh_stars"}},
      {"daytask.getinfo", {"day_task_getinfo"}},
      {"daytask.rec", {"refresh_stars", "day_task_rec"}},
  };
  // The cases share one client and run from top to bottom. The first daytask.rec finds no task and
  // fires just the stars, the getinfo after it brings the tasks, and the second can then mark one;
  // moving a case changes the result.
  for (const auto& [command, events] : cases) {
    command == "daytask.rec" ? receive(command, firstPrize) : receive(command);
    EXPECT_EQ(firedEvents(), events) << command;
  }
  // An empty notice list still refreshes the notice, but not the role or the wheel's buttons, as
  // the sample did above.
  receive("turn.getnotice", R"({"notice": []})");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_turn_notice"));
  EXPECT_EQ(client().dayTask.dayTasks.at(0).rec, 2);
  EXPECT_EQ(client().question.answers[1], "At the forge");
}

TEST_F(Daily, TheTreeRunsOnePhaseAtATime) {
  const TreeInfo& tree = client().tree;
  receive("tree.init");
  receive("tree.water", R"({"cnt1": 9})");
  EXPECT_EQ(tree.waterTime.seconds, 7200);
  // Both times are sent, yet the watering stops and the wish runs with its 6 seconds. The count of
  // 9 came with the watering and survives, as this reply does not name it.
  receive("tree.getinfo", R"({"time1": 5, "time2": 6})");
  EXPECT_EQ(tree.waterTime.seconds, TreeInfo::notRunning);
  EXPECT_EQ(tree.wishTime.seconds, 6);
  EXPECT_EQ(tree.waterCount, 9);

  // The type counts from 1, so 2 marks the second item and leaves the first unreceived.
  receive("tree.rec", R"({"type": 2})");
  EXPECT_FALSE(tree.item1.received);
  EXPECT_TRUE(tree.item2.received);
}

TEST_F(Daily, AWheelReplacesTheOneOfItsTypeAndPrizesPileUp) {
  const TurnState& turn = client().turn;
  receive("turn.init");
  receive("turn.getinfo");
  // Three counts meet two values and give two entries, so the count without a value is dropped.
  // The wheel of type 0 exists once afterwards.
  receive("turn.getinfo", R"({"type": 0, "cnts": [1, 2, 3], "vals": [10, 20]})");
  ASSERT_THAT(turn.turnInfos, inOrder(&TurnInfo::type, 1, 0));
  EXPECT_THAT(turn.turnInfos[1].divineTypes, SizeIs(2));

  receive("turn.divine");
  // The last prize replaces the one on show, with icon -1 because none is sent, while the saved
  // list grows to two.
  receive("turn.divine", R"({"reward": [{"itid": 5}]})");
  EXPECT_THAT(turn.myTurnRewards, inOrder(&TurnPrize::icon, -1));
  EXPECT_THAT(turn.savedTurnRewards, SizeIs(2));
}

TEST_F(Daily, ACheckInUpdatesItsBoxOrAddsIt) {
  receive("sig.getinfo");
  receive("sig.agsign");
  // This check-in adds its time, 6, at the end of the list. It names no prize, so dia still has
  // the value from the replies before.
  receive("sig.sign", R"({"signtime": 6, "signcnt": 6, "id": 7, "rec": 1})");
  const SignInfo& sign = client().sign;
  EXPECT_THAT(sign.signTimes, ElementsAre(2, 3, 4, 1, 6));
  EXPECT_EQ(sign.dia, 40);
  EXPECT_THAT(sign.boxes, inOrder(&SignBox::rec, 3, 2, 1, 1, 1, 1));
}

TEST_F(Daily, ARewardThatIsNotNamedIsNone) {
  receive("card.draw");
  // The full sample is drawn first, so that gold left over from it would show. Just the reward
  // named in the new reply may remain.
  receive("card.draw", R"({"diam": 5})");
  EXPECT_EQ(client().card.reward.diam, 5);
  EXPECT_EQ(client().card.reward.gold, 0);

  const QuestionInfo& quiz = client().question;
  receive("que.answer");
  receive("que.answer", R"({"ans": "c", "repu": 4})");
  EXPECT_EQ(quiz.ans, "c");
  EXPECT_EQ((std::vector{quiz.gold, quiz.hp, quiz.repu, quiz.coup}), (std::vector{0, 0, 4, 0}));
}

TEST_F(Daily, TheNoticeOfAFinishedTaskWaitsForItsFight) {
  // The notice waits for target 1 alone. Target 3 is told of at once, and so is 19 when
  // finishTipNow is set.
  const struct {
    int target;
    bool autoFight, waits;
  } cases[] = {{3, false, false}, {1, false, true}, {19, true, false}};
  MainTaskInfo& task = model().mainTask;
  task.panelOpen = true;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.target);
    clearPrompts();
    // The doubled braces are format's way of writing single ones, so target 3 gives {"task":
    // {"tartype": 3}}. The reward comes before the finish because the target type in it decides
    // whether the notice waits.
    receive("task.reward", fmt::format(R"({{"task": {{"tartype": {}}}}})", test.target));
    task.finishTipNow = test.autoFight;
    receive("task.finish");
    EXPECT_EQ(task.finishPending, test.waits);
    EXPECT_EQ(shownBanner().empty(), test.waits);
    // The flag serves one finish and is spent by it, so each case has to set it anew.
    EXPECT_FALSE(task.finishTipNow);
  }
  EXPECT_TRUE(task.panelOpen);
}

TEST_F(Daily, Refusals) {
  // An empty notice means that nothing is shown. A refused divine fires turn_divine_fail even
  // then, so whoever waits for the wheel hears of it.
  expectRefusals({{"turn.init", 3, ""},
                  {"turn.divine", 8, "divine_no_times", {"turn_divine_fail"}},
                  {"turn.divine", 12, "", {"turn_divine_fail"}},
                  {"tree.water", 5, "tree_water_timeout"},
                  {"tree.wish", 8, "wish_no_times"},
                  {"que.refresh", 8, "question_no_times"},
                  {"card.draw", 11, "when_not_to"}});
}

}  // namespace
