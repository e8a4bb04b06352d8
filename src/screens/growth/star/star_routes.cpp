#include "screens/growth/star/star_routes.h"

#include "screens/growth/star/decompose_layer.h"
#include "screens/growth/star/star_layer.h"
#include "ui/router/route_table.h"

void addStarRoutes(RouteTable& routes) {
  // The signs are a scene of their own, and come back as a pop-up in the decomposition's place.
  routes.add<StarLayer>(SceneId::Star)
      .layout("star.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { StarLayer::preload(list); })
      .sample({.answers = {{"star.init"}}});
  routes.add<StarLayer>(LayerId::Star)
      .layout("star.map")
      .readsAhead(StarLayer::preload)
      .sample({.answers = {{"star.init"}}});
  routes.add<DecomposeLayer>(LayerId::Decompose).layout("star_decompose.map");
}
