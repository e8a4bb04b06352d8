#pragma once

#include <functional>

#include "platform/engine/base/object.h"
#include "ui/router/ids.h"
#include "ui/router/route_argument.h"

/// For whatever asks the server for a fight: a screen, a strip on it, or the main task. Call it just before the
/// request is sent. The fight that arrives next is played in the battle scene, which then leads back to `returnScene`;
/// when the server sends none, `onRefused` runs, after the player has been told why. Only the newest ask is
/// answered, once, and only while its asker lives, so that a screen below another that asked has nothing to do.
///
///     askForFight(*this, SceneId::TrialTower, [this] { setEnabled("btn_fight", true); });
///     TowerRequests::sendTowerFight();
///
/// Fights that follow inside a battle (next, try again) are the battle scene's own, and are not asked for here. The
/// battle scene is opened with `argument`.
void askForFight(engine::Object& asker, SceneId returnScene, std::function<void()> onRefused = {},
                 RouteArgument argument = {});
/// The battle scene's argument for a record that a chat line opened, which is watched on the arena's ground.
struct FightFromChat {};

/// Ends the asker's ask, if it is still the one that is answered: for a refusal that the asker alone hears.
void withdrawFight(const engine::Object& asker);
/// Plays the fight that the model holds already, such as a report's or another bout of the one loaded, which the
/// server is not asked for; the battle then leads back to `returnScene`, and takes `argument` (the bout chosen, say).
/// Whatever ask was waiting ends.
void playHeldFight(SceneId returnScene, RouteArgument argument = {});
