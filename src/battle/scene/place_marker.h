#pragma once

#include "ui/router/ids.h"

class UILayer;

/// Shows on the battle's top bar which stage, boss or floor is being fought; nothing for a fight from elsewhere.
void showPlaceMarker(UILayer& screen, SceneId origin);
