/*
 * Shows the daily quiz in a panel driven by two server events. Opening the panel asks for the
 * question, after the price if none is held yet. When the question arrives, the count, text and
 * answers are redrawn from client().question, and a tap on an answer sends its letter. The
 * answer's event reads that same shared state for the rewards and the verdict, so the letter is
 * kept in chosen_ until the next question is drawn.
 */
#include "screens/shop/question/question_layer.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/question/question.h"
#include "client/question/question_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

// Each letter is both what is sent as the answer and the end of a node's name, layer_answer_a to
// layer_answer_d. The order ties btn_select0 to "a" and to quiz.answers[0].
constexpr std::array<std::string_view, QuestionLayer::answers> letters{"a", "b", "c", "d"};
constexpr Color questionColor{88, 0, 0};
constexpr Color answerColor{252, 218, 176};
/// The price arrives first, and the question after it.
constexpr float questionAfterPrice = 1;
constexpr int markZ = 10;

/// The order in which an answer's rewards rise.
constexpr std::array<std::pair<RewardType, int QuestionInfo::*>, 4> answerRewardOrder{{
    {RewardType::Gold, &QuestionInfo::gold},
    {RewardType::Energy, &QuestionInfo::hp},
    {RewardType::Reputation, &QuestionInfo::repu},
    {RewardType::Coupon, &QuestionInfo::coup},
}};

std::string answerButton(int index) { return fmt::format("btn_select{}", index); }

}  // namespace

bool QuestionLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayerId::Question))) return false;
  // There is nothing to choose until event_refresh_question has drawn a question and shows the
  // buttons.
  showAnswerButtons(false);

  onTap("btn_close", &QuestionLayer::handleClose);
  onTap("btn_refresh", &QuestionLayer::handleRefresh);
  for (int index = 0; index < answers; ++index) onTap(answerButton(index), [this, index] { handleSelect(index); });
  listen(event::questionGet, &QuestionLayer::event_refresh_question);
  listen(event::questionAnswer, &QuestionLayer::event_refresh_answer);

  // A price of 0 is taken as not yet received. The question then follows after a fixed second, not
  // on the arrival of the price.
  if (client().question.refreshPrice == 0) {
    QuestionRequests::sendQuestionGetPara();
    runAction(act::sequence(act::delay(questionAfterPrice), act::call([] { QuestionRequests::sendQuestionGet(); })));
  } else {
    QuestionRequests::sendQuestionGet();
  }
  Utility::checkTeach(*this);
  return true;
}

void QuestionLayer::showAnswerButtons(bool shown) {
  for (int index = 0; index < answers; ++index) setVisible(answerButton(index), shown);
}

// The server judges the diamonds, and prompts when they are short.
void QuestionLayer::handleRefresh() {
  Utility::confirmPrice("question_refresh", Callback::unowned(&QuestionRequests::sendQuestionRefresh),
                        client().question.refreshPrice);
}

void QuestionLayer::handleSelect(int index) {
  // Kept because the verdict is found later, by comparing this letter with quiz.ans.
  chosen_ = letters.at(index);
  QuestionRequests::sendQuestionAnswer(client().question.id, chosen_);
}

void QuestionLayer::showQuestionText(std::string_view text) {
  Node* question = node("layer_question");
  piece::put(*question, piece::paragraph(text, question->width(), questionColor), anchor::topLeft,
             {0, question->height()});
}

void QuestionLayer::event_refresh_question() {
  chosen_.clear();
  const QuestionInfo& quiz = client().question;
  setText("lab_today", fmt::format("{}/{}", quiz.cur, quiz.max));
  node("layer_question")->removeAllChildren();
  // Emptied before the limit is checked, so that old answers do not stay beneath the message that
  // no tries are left.
  for (const std::string_view letter : letters) node(fmt::format("layer_answer_{}", letter))->removeAllChildren();

  // With cur and max both 10, the label reads 10/10 and the message takes the place of the
  // question.
  if (quiz.cur >= quiz.max) {
    showQuestionText(word("warningWord.plist", "question_no_times"));
    showAnswerButtons(false);
    node("btn_refresh")->parent()->setVisible(false);
    return;
  }
  showQuestionText(quiz.title);
  for (int index = 0; index < answers; ++index) {
    Node* layer = node(fmt::format("layer_answer_{}", letters[index]));
    piece::put(*layer, piece::text(quiz.answers[index], piece::textSize, answerColor), {0, 0.5f},
               {0, layer->height() / 2});
  }
  showAnswerButtons(true);
}

void QuestionLayer::event_refresh_answer() {
  const QuestionInfo& quiz = client().question;
  // Counts only the rewards that are shown, so a missing one leaves no gap: with gold 100, energy
  // 0 and reputation 5, gold gets place 0 and reputation place 1.
  int shown = 0;
  for (const auto& [type, amount] : answerRewardOrder)
    if (quiz.*amount > 0) Utility::showGetItem(type, quiz.*amount, shown++);
  showAnswerButtons(false);

  // With no letter chosen the verdict is wrong, even if quiz.ans is empty too.
  const bool right = !chosen_.empty() && quiz.ans == chosen_;
  // Beside the question rather than in it, so that the next question, which may come at once, leaves it to play out.
  Node* question = node("layer_question");
  auto mark = ActionSprite::spriteWithActionFile(right ? "ui-wenda-v.act" : "ui-wenda-x.act");
  // The mark becomes a sibling of the question, so the question's centre is turned into world
  // coordinates and then into the parent's.
  const Point middle = question->parent()->toLocal(question->toWorld(question->size().centre()));
  piece::put(*question->parent(), std::move(mark), anchor::centre, middle, markZ)
      ->playAni(PlayMode::OnceThenHide, 1, true);
  Utility::playSoundEffect(right ? "answer1.wav" : "answer2.wav");
}
