#pragma once

#include <array>
#include <string>

#include "client/model_state.h"

/// The quiz.
struct QuestionInfo : ModelState {
  int refreshPrice = 0;  ///< "diam"; 0 until it is known
  int cur = 0;           ///< questions answered today
  int max = 0;           ///< questions allowed
  int id = 0;
  std::string title;
  std::array<std::string, 4> answers;  ///< "a" to "d"

  // The outcome of the last answer.
  std::string ans;  ///< the right one's letter
  int gold = 0, hp = 0, repu = 0, coup = 0;
};
