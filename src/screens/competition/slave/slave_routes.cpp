#include "screens/competition/slave/slave_routes.h"

#include "screens/competition/slave/slave_layer.h"
#include "screens/competition/slave/slave_panels.h"
#include "ui/router/route_table.h"

void addSlaveRoutes(RouteTable& routes) {
  routes.add<SlaveLayer>(LayerId::Slave).layout("slave.map");
  routes.add<LoserListLayer>(LayerId::LoserList).layout("slave_friendlist.map");
  // Ivor, held whatever became of him in the world, as the slave screen only opens the card of one it holds.
  routes.add<OneSlaveLayer>(LayerId::OneSlave)
      .layout("slave_friendlist.map")
      .sample({.answers = {{"sla.getinfo", R"({"info": "@slaveInfo", "master": "@noMaster", "params": "@slaveParams",
                   "list": [{"id": "@ivor.uid", "name": "@ivor.name", "icon": "@ivor.icon", "lv": "@ivor.lv",
                             "ltime": "$7h", "tor": false, "com": false}]})"}},
               .argument = [] { return 3008; }});
  routes.add<SlaveFriendListLayer>(LayerId::SlaveFriendList).layout("slave_friendlist.map");
}
