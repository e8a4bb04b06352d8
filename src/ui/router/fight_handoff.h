#pragma once

#include <functional>

#include "core/engine_names.h"
#include "ui/router/ids.h"

/// For a screen that asks for fights. While it lives, every fight that arrives is played in the battle scene, which
/// then leads back to `returnScene`. `onRefused` runs when the server has sent none, and the player has been told why.
///
///     handFightsToBattle(*this, SceneId::TrialTower, [this] { setEnabled("btn_fight", true); });
void handFightsToBattle(Node& screen, SceneId returnScene, std::function<void()> onRefused = {});
