#pragma once

#include "ui/screen/ui_layer.h"

/// For the game's developers: the window's sizes, a mark on test builds, and whatever cheat buttons the layout has.
void addDebugAids(UILayer& home);
