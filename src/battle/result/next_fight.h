#pragma once

#include "ui/router/ids.h"

// Going from one stage or floor straight on to the next, without returning to the map or the tower.

/// Whether fights from this scene come in such a row.
bool canFightOn(SceneId origin);
bool hasNextFight(SceneId origin);

/// Moves the model's chosen stage on by one. The tower's floor is moved by the server.
void chooseNextFight(SceneId origin);
/// A stage is only asked for when it has been reached and the player has the energy.
void requestChosenFight(SceneId origin);
