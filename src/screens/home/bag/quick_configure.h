#pragma once

#include "core/engine_names.h"

/// Opens, to the left of `button`, the menu that leads to the other screens on which the hero is prepared. Each of them
/// hides `screen` while it is open.
void showQuickConfigure(Node& screen, const Node& button);
