/*
 * Picks the class of the skill screen and its layout from the route switches. Both choices read
 * teamSkills, so the screen with the team's tab comes with skill-3.map.
 */
#include "screens/growth/skill/skill_routes.h"

#include "screens/growth/skill/skill_grid.h"
#include "screens/growth/skill/skill_layer.h"
#include "screens/growth/skill/skill_new_layer.h"
#include "ui/router/route_table.h"

namespace {

std::string_view skillLayout(const RouteSwitches& switches) {
  // Tested first, so with both switches on the team's layout wins over the one for skillResist.
  if (switches.teamSkills) return "skill-3.map";
  return switches.skillResist ? "skill -2.map" : "skill.map";
}

/// With team skills, the screen has their tab too.
Owned<UILayer> skillScreen(const RouteArgument& argument, Node* father) {
  if (routeTable().switches().teamSkills) return RouteTable::build<SkillNewLayer>(argument, father);
  return RouteTable::build<SkillLayer>(argument, father);
}

}  // namespace

void addSkillRoutes(RouteTable& routes) {
  routes.add(LayerId::Skill, skillScreen)
      .layout([](const RouteSwitches& switches) { return std::string(skillLayout(switches)); })
      .readsAhead(SkillLayer::preload);
}
