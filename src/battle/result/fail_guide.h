#pragma once

#include <functional>

#include "core/engine_names.h"
#include "ui/router/ids.h"

class PreloadList;

/// What that strip draws after a fight from `origin` is lost, for the fight's loader.
void preloadFailGuide(PreloadList& list, SceneId origin);

/// Adds the strip of advice along the bottom of the screen, and answers it. `enter` gets the scene of the advice that
/// the player takes.
Node* createFailGuide(Node& screen, int z, SceneId origin, const std::function<void(SceneId)>& enter);
