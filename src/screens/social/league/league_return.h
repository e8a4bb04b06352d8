#pragma once

#include "core/engine_names.h"

/// The league's own screens close back to the league screen on its activities, in their place.
void reopenLeagueActivities(Node& screen);
