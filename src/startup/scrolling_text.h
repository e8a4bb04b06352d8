#pragma once

#include <string_view>

#include "core/constants/resources.h"
#include "core/engine_names.h"
#include "ui/list/scroll_list.h"

/// Makes a text, wrapped to the list's width, all that the list holds. A null list is passed over.
void showScrollingText(ScrollList* list, std::string_view text, Color color, std::string_view fontName = font::plain);
