#pragma once

#include <string_view>

#include "ui/list/scroll_list.h"

/// A line in the middle of a list without rows ("No matches yet"), so that an empty list does not read as one still
/// loading. It goes once the list has a row: call it again whenever the rows change.
void showWordWhileEmpty(ScrollList& list, std::string_view text);
