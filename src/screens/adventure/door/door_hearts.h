#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// Up to five hearts, "heart0" to "heart4", of ten points each: full, half or empty. Without the month card there are
/// only three, and the last two stay hidden.
void showDoorHearts(UILayer& screen);
/// Their three looks.
void preloadDoorHearts(PreloadList& list);
/// The points that one fight or skip takes at least.
bool doorHasAHeart();
