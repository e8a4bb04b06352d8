#pragma once

#include <string_view>

#include "ui/screen/ui_layer.h"

/// Puts the text, coloured as it is marked, in place of the screen's "lab_title".
void showFriendTitle(UILayer& screen, std::string_view text);
