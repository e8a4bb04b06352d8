/*
 * Registers three pet screens and one bare layout with the route table, giving each its map file
 * and each screen the pictures to read ahead. The farm's map comes from a function of the client's
 * state, so the choice between the two maps is not fixed at registration.
 */
#include "screens/growth/pet/pet_routes.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "screens/growth/pet/pet_food_layer.h"
#include "screens/growth/pet/pet_layer.h"
#include "ui/router/route_table.h"

void addPetRoutes(RouteTable& routes) {
  routes.add<PetLayer>(LayerId::Pet)
      .layout(
          [](const RouteSwitches&) { return client().systemBuff.openPetEvolve ? "pet_main-new.map" : "pet_main.map"; })
      .readsAhead(PetLayer::preload)
      .sample({.answers = {{"pet.getfarm"}}});
  // Opened by a number, it feeds the first set's pet on the plot that counts from 1.
  routes.add<PetFoodLayer>(LayerId::PetFood)
      .layout("pet_food.map")
      .readsAhead(PetFoodLayer::preload)
      .sample({.answers = {{"pet.getfarm"}}, .argument = [] { return FeedingPlot(); }})
      .fromNumber = [](int plot) { return RouteArgument(FeedingPlot{.plot = plot - 1}); };
  routes.add<PetAllSkillContent>(LayerId::PetAllSkillContent)
      .layout("world_mybet_bg.map")
      .readsAhead(PetAllSkillContent::preload);
  // A layout alone, with no screen class and nothing to read ahead.
  routes.addLayout(LayoutId::PetSkillLock, [](const RouteSwitches&) { return "petskilllock_ui.map"; });
}
