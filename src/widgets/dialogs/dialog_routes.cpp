#include "widgets/dialogs/dialog_routes.h"

#include "ui/router/route_table.h"
#include "widgets/dialogs/change_role_name_layer.h"
#include "widgets/dialogs/register_alter_layer.h"
#include "widgets/dialogs/rule_layer.h"

void addDialogRoutes(RouteTable& routes) {
  routes.add<ChangeRoleNameLayer>(LayerId::ChangeRoleName);
  routes.add<RuleLayer>(LayerId::Rule);
  routes.add(LayerId::RegisterAlter, [](const RouteArgument& argument) {
    auto reminder = createScreen<RegisterAlterLayer>();
    if (reminder && argument.integer() != 0) reminder->refreshWarning(argument.integer());
    return reminder;
  });
}
