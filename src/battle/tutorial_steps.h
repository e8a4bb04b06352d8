#pragma once

#include "core/engine_names.h"
#include "ui/router/ids.h"

// The two guides that begin in a battle.

/// The last stage of the second chapter opens the boss rooms. Its fight marks their guide as due, and its result
/// starts that.
void armBossRoomGuide(SceneId origin);
void startBossRoomGuide(Node& screen, SceneId origin);

/// Points at the result panel's next button, until the player has used that once after the tutorial.
void offerQuickNextTip(Node& resultPanel);
void completeQuickNextTip();
