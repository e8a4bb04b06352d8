#pragma once

#include <string_view>

/// The quiz.
struct QuestionRequests {
  static void sendQuestionGetPara();
  static void sendQuestionGet();
  static void sendQuestionAnswer(int questionId, std::string_view letter);
  static void sendQuestionRefresh();
};
