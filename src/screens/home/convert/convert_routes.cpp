#include "screens/home/convert/convert_routes.h"

#include "screens/home/convert/convert_layer.h"
#include "screens/home/convert/convert_set_des_coat_layer.h"
#include "screens/home/convert/convert_set_gold_layer.h"
#include "ui/router/route_table.h"

void addConvertRoutes(RouteTable& routes) {
  routes.add<ConvertLayer>(LayerId::Convert).layout("convert.map");
  // These two are opened on the converter, their father.
  routes.add<ConvertSetGoldLayer>(LayerId::ConvertSetGold)
      .layout("convert_set_gold.map")
      .sample({.over = LayerId::Convert});
  constexpr int overTheGoldBar = 20;
  routes.add<ConvertSetDesCoatLayer>(LayerId::ConvertSetDesCoat)
      .layout("convert_set_descoat.map")
      .readsAhead(ConvertSetDesCoatLayer::preload)
      .atZ(overTheGoldBar)
      .sample(
          {.answers = {{"equ.bagext", R"({"list": [{"@": "plainCoat", "pos": 1024}]})"}}, .over = LayerId::Convert});
}
