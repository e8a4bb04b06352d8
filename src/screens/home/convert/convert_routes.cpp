#include "screens/home/convert/convert_routes.h"

#include "screens/home/convert/convert_layer.h"
#include "screens/home/convert/convert_set_des_coat_layer.h"
#include "screens/home/convert/convert_set_gold_layer.h"
#include "ui/router/route_table.h"

void addConvertRoutes(RouteTable& routes) {
  routes.add(LayerId::Convert, [](const RouteArgument& home) { return createScreen<ConvertLayer>(home.screen()); });
  routes.add(LayerId::ConvertSetGold, [](const RouteArgument& opener) {
    return createScreen<ConvertSetGoldLayer>(opener.screen<ConvertLayer>());
  });
  const auto chooseTarget = [](const RouteArgument& opener) {
    return createScreen<ConvertSetDesCoatLayer>(opener.screen<ConvertLayer>());
  };
  constexpr int overTheGoldBar = 20;
  routes.add(LayerId::ConvertSetDesCoat, chooseTarget).atZ(overTheGoldBar);
}
