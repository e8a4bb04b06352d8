/*
 * Plays the practice quiz against the simulated server, from the first question to the daily
 * limit. The fixture opens the screen and waits until the first question is there. Tests then
 * press an answer and read the request, the mark played and the count, or exchange the question
 * for another one.
 */
#include "client/question/question.h"
#include "client/client.h"
#include "screens/shop/question/question_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"

namespace {

using sfs::Object;

// The practice quiz: five questions a day, two answered; an answer brings the next question at once.
class Question : public ByHand {
 protected:
  Question() {
    // Clears the quiz state before the opening, so that what the tests see comes from the server's
    // replies.
    model().question = QuestionInfo();
    open(LayerId::Question);
    // Longer than the second that passes before the question is asked for.
    wait(1.2);
    settle();
  }
  static bool answersShown() {
    // One hidden button is enough for false, so a false result does not mean that all of them are
    // hidden.
    for (int index = 0; index < QuestionLayer::answers; ++index)
      if (!isShown("btn_select" + std::to_string(index))) return false;
    return true;
  }
  /// The marks played so far.
  static std::vector<std::string> marks() {
    std::vector<std::string> files;
    for (auto* sprite : sandbox::allShown<ActionSprite>(nullptr)) files.push_back(sprite->fileName());
    return files;
  }
};

TEST_F(Question, AsksForThePriceFirstAndTheQuestionASecondLater) {
  const std::vector<std::string> commands = server.receivedCommands();
  const auto price = std::ranges::find(commands, "que.getpara");
  ASSERT_NE(price, commands.end());
  // The search starts at the price request, so a question asked for earlier would not be found.
  EXPECT_NE(std::find(price, commands.end(), "que.getquestion"), commands.end());
  EXPECT_EQ(textOf("lab_today"), "2/5");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Where is equipment reinforced?", "At the forge"}));
  EXPECT_TRUE(answersShown());
}

TEST_F(Question, AnAnswerIsJudgedByItsLetterAndTheNextQuestionFollows) {
  press("btn_select1");
  // The button's index becomes a letter: 0 is a, 1 is b.
  EXPECT_EQ(lastRequest("que.answer"), (Object{{"id", 31}, {"ans", "b"}}));
  EXPECT_THAT(marks(), testing::Contains("ui-wenda-v.act"));
  EXPECT_EQ(textOf("lab_today"), "3/5");
  EXPECT_TRUE(answersShown());

  receive("que.getquestion", R"({"cur": 3, "max": 5, "id": 40, "title": "?", "a": "1", "b": "2", "c": "3", "d": "4"})");
  // The right answer is c and the test presses a, which brings the other mark. This reply carries
  // no next question, so the buttons stay away after the judgement.
  server.answerNext("que.answer", R"({"ans": "c", "coup": 2})");
  press("btn_select0");
  EXPECT_THAT(marks(), testing::Contains("ui-wenda-x.act"));
  EXPECT_FALSE(answersShown()) << "judged, until the next question";
}

TEST_F(Question, TheQuizEndsAtItsLimitAndAnotherQuestionKeepsTheCount) {
  press("btn_refresh");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "question_refresh", 10));
  agree();
  EXPECT_EQ(sent("que.refresh"), 1u);
  // Another question is paid for, but it does not count as answered.
  EXPECT_EQ(textOf("lab_today"), "2/5");
  EXPECT_THAT(texts(), testing::Contains("What does a wheel card pay for?"));

  // Two are answered at the start, so three presses, for 2, 3 and 4, reach the limit of 5.
  for (int answered = 2; answered < 5; ++answered) press("btn_select0");
  EXPECT_EQ(textOf("lab_today"), "5/5");
  EXPECT_THAT(texts(), testing::Contains(word("warningWord.plist", "question_no_times")));
  EXPECT_FALSE(isShown("btn_select0"));
  EXPECT_FALSE(isShown("btn_refresh"));
}

}  // namespace
