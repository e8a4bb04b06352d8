#include "screens/home/tutorial/teach_steps.h"

#include "core/checked.h"

namespace {

/// The column of the row of hints for each help type; any later type has the first.
constexpr std::array hintColumns{1, 1, 3, 1, 1, 1, 0, 4, 0, 1, 5, 1, 0, 0, 1, 1, 0, 1, 2, 1, 1};

}  // namespace

namespace teach {

std::string_view stepFile(int chapter, int index) {
  const auto* row = findAt(g_sTeachMap, chapter);
  const std::string_view* file = row ? findAt(*row, index) : nullptr;
  return file ? *file : std::string_view();
}

std::string_view hintFile(int helpType) {
  const int* column = findAt(hintColumns, helpType);
  return stepFile(hint, column ? *column : 0);
}

}  // namespace teach
