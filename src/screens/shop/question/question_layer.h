#pragma once

#include <string>

#include "ui/screen/content_panel.h"

/// The daily quiz: one question at a time, four answers, and rewards for the answer; diamonds buy another question.
/// The events screen shows it as one of its pages.
class QuestionLayer : public ContentPanel {
 public:
  static constexpr int answers = 4;

  bool init() override;

 private:
  void handleRefresh();
  void handleSelect(int index);
  void event_refresh_question();
  void event_refresh_answer();
  void showAnswerButtons(bool shown);
  void showQuestionText(std::string_view text);

  /// The letter chosen for the question shown; empty until then.
  std::string chosen_;
};
