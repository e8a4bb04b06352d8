/*
 * Registers the mercenary screens with the route table under three layer ids. Two of them share
 * one layout and one builder, and differ in the scene a fight returns to. That builder picks the
 * class of the screen on each build, while the team's line-up is registered by its type alone.
 */
#include "screens/growth/mercenary/mercenary_routes.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "screens/growth/mercenary/mercenary_new_layer.h"
#include "screens/growth/mercenary/mercenary_team_layer.h"
#include "ui/router/route_table.h"

namespace {

constexpr std::string_view layout = "mercenary.map";

/// With the server's switch on, the screen hires system mercenaries too. A fight from it comes back to `returnScene`.
PopupRoute::Build mercenaryScreen(SceneId returnScene) {
  return [returnScene](const RouteArgument& argument, Node* father) -> Owned<UILayer> {
    // The switch is read when the screen is built, not when the route is added, so a later change
    // counts from the next opening.
    Owned<UILayer> screen = client().systemBuff.mer ? RouteTable::build<MercenaryNewLayer>(argument, father)
                                                    : RouteTable::build<MercenaryLayer>(argument, father);
    if (auto* grid = dynamic_cast<MercenaryGrid*>(screen.get())) grid->setMainScene(returnScene);
    return screen;
  };
}

}  // namespace

void addMercenaryRoutes(RouteTable& routes) {
  routes.add(LayerId::Mercenary, mercenaryScreen(SceneId::MercenaryFight))
      .layout(layout)
      .readsAhead(MercenaryGrid::preload);
  routes.add(LayerId::AtlasMercenary, mercenaryScreen(SceneId::AtlasMercenary))
      .layout(layout)
      .readsAhead(MercenaryGrid::preload);
  routes.add<MercenaryTeamLayer>(LayerId::MercenaryTeam)
      .layout("mercenary_team.map")
      .readsAhead(MercenaryGrid::preload);
}
