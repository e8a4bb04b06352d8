#include "screens/growth/skill/skill_routes.h"

#include "screens/growth/skill/skill_layer.h"
#include "screens/growth/skill/skill_new_layer.h"
#include "ui/router/route_table.h"

namespace {

Owned<UILayer> skillScreen(const RouteArgument& argument) {
  Owned<UILayer> screen =
      routeTable().switches().teamSkills ? createScreen<SkillNewLayer>() : createScreen<SkillLayer>();
  if (screen) screen->setFatherNode(argument.screen());
  return screen;
}

}  // namespace

void addSkillRoutes(RouteTable& routes) { routes.add(LayerId::Skill, skillScreen); }
