#pragma once

#include "ui/router/ids.h"

/// Whether a fight that was won from this scene is offered for sharing.
bool isShareOffered(SceneId origin);
/// Shares a picture of the screen, with a line about the fight.
void shareScreen(SceneId origin);
