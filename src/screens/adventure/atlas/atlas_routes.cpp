#include "screens/adventure/atlas/atlas_routes.h"

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "core/sounds.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/adventure/atlas/atlas_wipe.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr float musicVolume = 0.5f;

Owned<Scene> worldMap(SceneId origin) {
  if (origin != SceneId::Battle) Utility::playSoundBg("tower.mp3", musicVolume, true);
  return AtlasLayer::scene();
}

Owned<Scene> worldMapWithMercenaries(SceneId) {
  Owned<Scene> scene = AtlasLayer::scene();
  if (scene) openPopupOn(*scene, LayerId::AtlasMercenary);
  return scene;
}

}  // namespace

void addAtlasRoutes(RouteTable& routes) {
  routes.add(SceneId::Atlas, worldMap);
  routes.add(SceneId::AtlasLevel, [](SceneId) { return AtlasLayer::sceneWithLevel(client().atlas.currentAtlasId); });
  routes.add(SceneId::AtlasWipe, [](SceneId) { return AtlasLayer::sceneWithWipe(client().atlas.currentAtlasId); });
  for (const SceneId rooms : {SceneId::AtlasBoss, SceneId::AtlasServerBoss}) {
    routes.add(rooms, [](SceneId) { return AtlasLayer::sceneWithBoss(); });
  }
  routes.add(SceneId::AtlasMercenary, worldMapWithMercenaries);

  routes.add(LayerId::AtlasLevel,
             [](const RouteArgument& argument) { return createScreen<AtlasLevel>(argument.screen<AtlasLayer>()); });
  routes.add(LayerId::AtlasWipe,
             [](const RouteArgument& argument) { return createScreen<AtlasWipe>(argument.screen<AtlasLayer>()); });
}
