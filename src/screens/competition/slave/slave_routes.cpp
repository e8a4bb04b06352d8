#include "screens/competition/slave/slave_routes.h"

#include "screens/competition/slave/slave_layer.h"
#include "screens/competition/slave/slave_panels.h"
#include "ui/router/route_table.h"

void addSlaveRoutes(RouteTable& routes) {
  routes.add<SlaveLayer>(LayerId::Slave).layout("slave.map").readsAhead(SlaveLayer::preload);
  // The lists show the counts of the slave screen that opens them.
  const RouteSample onTheSlaveScreen{.over = LayerId::Slave};
  routes.add<LoserListLayer>(LayerId::LoserList)
      .layout("slave_friendlist.map")
      .readsAhead({LayoutId::SlaveRow})
      .sample(onTheSlaveScreen);
  // Ivor, held whatever became of him in the world, as the slave screen only opens the card of one it holds.
  routes.add<OneSlaveLayer>(LayerId::OneSlave)
      .layout("slave_friendlist.map")
      .sample({.answers = {{"sla.getinfo", R"({"info": "@slaveInfo", "master": "@noMaster", "params": "@slaveParams",
                   "list": [{"id": "@ivor.uid", "name": "@ivor.name", "icon": "@ivor.icon", "lv": "@ivor.lv",
                             "ltime": "$7h", "tor": false, "com": false}]})"}},
               .argument = [] { return 3008; }});
  routes.add<SlaveFriendListLayer>(LayerId::SlaveFriendList)
      .layout("slave_friendlist.map")
      .readsAhead({LayoutId::SlaveRow})
      .sample(onTheSlaveScreen);
  routes.addLayout(LayoutId::SlaveRow, [](const RouteSwitches&) { return "slave_liteItem.map"; });
}
