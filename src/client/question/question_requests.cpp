/*
 * Turns the quiz's actions into commands sent through send, so the waiting overlay stays until
 * each reply has been handled. Nothing is written to the model here.
 */
#include "client/question/question_requests.h"

#include "client/request.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"

void QuestionRequests::sendQuestionGetPara() { send(cmd::queGetPara); }
void QuestionRequests::sendQuestionGet() { send(cmd::queGetQuestion); }

// The letter is sent as given, without a check that it lies between "a" and "d".
void QuestionRequests::sendQuestionAnswer(int questionId, std::string_view letter) {
  send(cmd::queAnswer, {{key::id, questionId}, {key::ans, letter}});
}

void QuestionRequests::sendQuestionRefresh() { send(cmd::queRefresh); }
