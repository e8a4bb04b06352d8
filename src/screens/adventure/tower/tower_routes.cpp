/*
 * Registers the trial tower's scene with its layout, preloads and sample answer. The scene's maker
 * is told which scene the player comes from and decides by that whether to start the music.
 */
#include "screens/adventure/tower/tower_routes.h"

#include "core/sounds.h"
#include "screens/adventure/tower/trial_tower_layer.h"
#include "ui/router/route_table.h"

namespace {

constexpr float musicVolume = 0.5f;

}  // namespace

void addTowerRoutes(RouteTable& routes) {
  // Back from a fight the music goes on as it was.
  routes
      .add(SceneId::TrialTower,
           [](SceneId origin) {
             // Starting the track here would begin it anew after a fight.
             if (origin != SceneId::Battle) Utility::playSoundBg("tower.mp3", musicVolume, true);
             return Utility::createScene(createScreen<TrialTowerLayer>());
           })
      .layout("trialtower.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { TrialTowerLayer::preload(list); })
      .sample({.answers = {{"tower.getinfo"}}});
}
