/*
 * Declares the quiz's requests as free functions, which can serve as plain call-backs.
 */
#pragma once

#include <string_view>

/// The quiz.
namespace QuestionRequests {
// Asks for the quiz's parameters; the question itself is a separate request.
void sendQuestionGetPara();
void sendQuestionGet();
void sendQuestionAnswer(int questionId, std::string_view letter);
void sendQuestionRefresh();
}  // namespace QuestionRequests
