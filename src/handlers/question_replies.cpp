/*
 * Copies quiz replies into the question state of the shared model and then fires events, so that
 * listeners read fields which are already filled. The question and the result of an answer arrive
 * in separate replies, and their handlers write different fields. The registration at the end ties
 * commands to handlers and gives refusal code 8 the same warning on three of them.
 */
#include "handlers/question_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/question/question.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"

namespace {

void dealQuestionGetPara(const Reply& reply) { model().question.refreshPrice = reply.integer(key::diam); }

void dealQuestionGet(const Reply& reply) {
  QuestionInfo& quiz = model().question;
  quiz.cur = reply.integer(key::cur);
  quiz.max = reply.integer(key::max);
  quiz.id = reply.integer(key::id);
  quiz.title = reply.text(key::title);
  quiz.answers = {reply.text(key::a), reply.text(key::b), reply.text(key::c), reply.text(key::d)};
  fire(event::questionGet);
  fire(event::addEnterHelper, HelperGroup::Question);
  fire(event::refreshHelper, HelperEntry::Question);
}

// Writes the result fields alone, so the title and answers from the last dealQuestionGet stay in
// place while the result is shown.
void dealQuestionAnswer(const Reply& reply) {
  QuestionInfo& quiz = model().question;
  quiz.ans = reply.text(key::ans);
  quiz.gold = reply.integer(key::gold);
  quiz.hp = reply.integer(key::hp);
  quiz.repu = reply.integer(key::repu);
  quiz.coup = reply.integer(key::coup);
  fire(event::questionAnswer);
}

}  // namespace

void addQuestionReplies(ReplyTable& table) {
  table.add(cmd::queGetPara, dealQuestionGetPara);
  // No handler is given: a success changes nothing here, and the command is listed for its
  // refusal.
  table.add(cmd::queRefresh).warns({{8, "question_no_times"}});
  table.add(cmd::queGetQuestion, dealQuestionGet).warns({{8, "question_no_times"}});
  table.add(cmd::queAnswer, dealQuestionAnswer).warns({{8, "question_no_times"}});
}
