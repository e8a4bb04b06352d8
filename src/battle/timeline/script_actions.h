#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"

/// The action of a clip's text, such as "(sequence:(moveBy:0.2,10,0);(hide:))". Empty when the text is none; a member
/// of a list that is none is left out.
Action creatAction(std::string_view text);
