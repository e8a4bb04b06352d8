#include "screens/home/convert/convert_routes.h"

#include "screens/home/convert/convert_layer.h"
#include "screens/home/convert/convert_set_des_coat_layer.h"
#include "screens/home/convert/convert_set_gold_layer.h"
#include "ui/action/tab_looks.h"
#include "ui/router/route_table.h"
#include "widgets/item_cells.h"

void addConvertRoutes(RouteTable& routes) {
  // Its two modes' tabs, and the mark over the bag's items that can't be converted.
  routes.add<ConvertLayer>(LayerId::Convert).layout("convert.map").readsAhead([](PreloadList& list) {
    list.addImages({std::string(ActionCallFun::selectedConvertTab), std::string(ActionCallFun::unselectedConvertTab),
                    std::string(unusableMark)});
  });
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
