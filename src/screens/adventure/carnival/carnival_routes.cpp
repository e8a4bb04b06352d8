/*
 * Registers the park's layout twice, as the carnival's scene and as a plain layer, and the stage
 * map that the scene opens on itself. Once the map is attached, its hook has the scene put the
 * head bar first for touches again.
 */
#include "screens/adventure/carnival/carnival_routes.h"

#include "screens/adventure/carnival/carnival_bg_layer.h"
#include "screens/adventure/carnival/carnival_layer.h"
#include "screens/adventure/carnival/carnival_level_layer.h"
#include "ui/router/route_table.h"
#include "widgets/role_head_layer.h"

void addCarnivalRoutes(RouteTable& routes) {
  constexpr std::string_view park = "carnival.map";
  routes.add<CarnivalLayer>(SceneId::Carnival)
      .layout(park)
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        RoleHeadLayer::preload(list);
        CarnivalBgLayer::preload(list);
        // The scene opens the map while it is being built, so the map's own preload steps are
        // added to the scene's.
        preloadPopupSteps(list, LayerId::CarnivalLevel);
      });
  routes.add<CarnivalBgLayer>(LayerId::Carnival).layout(park).readsAhead(CarnivalBgLayer::preload);
  // The scene opens it on itself, under its head bar, and it is met nowhere else.
  routes.add<CarnivalLevelLayer>(LayerId::CarnivalLevel)
      .layout("atlas-holiday.map")
      .readsAhead(CarnivalLevelLayer::preload)
      .sample({.shownBy = SceneId::Carnival})
      .onceAttached([](UILayer& map) {
        // Under any other father there is no head bar to restore, and the cast gives null.
        if (auto* scene = dynamic_cast<CarnivalLayer*>(map.father())) scene->keepHeadBarOver();
      });
  routes.addSceneBelow(SceneId::CarnivalLevel, SceneId::Carnival);
}
