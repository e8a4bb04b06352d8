#include "screens/adventure/atlas/atlas_routes.h"

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "core/sounds.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/adventure/atlas/atlas_wipe.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/choice.h"

namespace {

constexpr float musicVolume = 0.5f;

Owned<Scene> worldMap(SceneId origin, MapEntry entry) {
  if (origin != SceneId::Battle) Utility::playSoundBg("tower.mp3", musicVolume, true);
  return AtlasLayer::scene(entry);
}

/// The mercenaries cover the map, their father, beside it as when the head bar opens them: a father that holds its
/// pop-up would hide it too.
Owned<Scene> worldMapWithMercenaries(SceneId) {
  Owned<Scene> scene = AtlasLayer::scene(MapEntry::Plain);
  if (!scene) return nullptr;
  for (Node* child : scene->children()) {
    if (auto* map = dynamic_cast<AtlasLayer*>(child)) {
      openPopupOver(*map, LayerId::AtlasMercenary);
      break;
    }
  }
  return scene;
}

}  // namespace

void addAtlasRoutes(RouteTable& routes) {
  constexpr std::string_view layout = "atlas.map";
  const RouteSample inAChapter{.prepare = [] {
    model().atlas.currentAtlasId = 1;
    model().atlas.currentLevelId = 2;
  }};
  // What the map's parts draw joins the list in the frame after the loading scene's first, which starts its animation,
  // and their files are parsed meanwhile.
  const auto map = [](PreloadList& list, SceneId, const RouteArgument&) { AtlasLayer::preload(list); };
  routes.add<MapEntry>(SceneId::Atlas, worldMap).layout(layout).preloads(map).sample({.argument = [] {
    return MapEntry::Plain;
  }});
  routes.add(SceneId::AtlasLevel, [](SceneId) { return AtlasLayer::sceneWithLevel(client().atlas.currentAtlasId); })
      .layout(layout)
      .preloads([map](PreloadList& list, SceneId origin, const RouteArgument& argument) {
        map(list, origin, argument);
        preloadPopupSteps(list, LayerId::AtlasLevel);
      })
      .sample(inAChapter);
  // Each of these shows the map too, whose pictures the loading scene reads first.
  routes.add(SceneId::AtlasWipe, [](SceneId) { return AtlasLayer::sceneWithWipe(client().atlas.currentAtlasId); })
      .layout(layout)
      .preloads([map](PreloadList& list, SceneId origin, const RouteArgument& argument) {
        map(list, origin, argument);
        preloadPopupSteps(list, LayerId::AtlasWipe);
      })
      .sample(inAChapter);
  for (const SceneId rooms : {SceneId::AtlasBoss, SceneId::AtlasServerBoss}) {
    routes.add(rooms, [](SceneId) { return AtlasLayer::sceneWithBoss(); })
        .layout(layout)
        .preloads(map)
        .sample(inAChapter);
  }
  routes.add(SceneId::AtlasMercenary, worldMapWithMercenaries)
      .layout(layout)
      .preloads([map](PreloadList& list, SceneId origin, const RouteArgument& argument) {
        map(list, origin, argument);
        preloadPopupSteps(list, LayerId::AtlasMercenary);
      });

  // Both are opened on the map, their father.
  routes.add<AtlasLevel>(LayerId::AtlasLevel)
      .layout([](const RouteSwitches&) { return AtlasLevel::layoutFile(); })
      .readsAhead(AtlasLevel::preload);
  routes.add<AtlasWipe>(LayerId::AtlasWipe).layout("atlas_wipe_ui.map").readsAhead(Choice::preloadBoxes);
}
