#include "screens/competition/slave/slave_routes.h"

#include "screens/competition/slave/slave_layer.h"
#include "screens/competition/slave/slave_panels.h"
#include "ui/router/route_table.h"

void addSlaveRoutes(RouteTable& routes) {
  routes.add<SlaveLayer>(LayerId::Slave).layout("slave.map");
  routes.add<LoserListLayer>(LayerId::LoserList).layout("slave_friendlist.map");
  routes.add<OneSlaveLayer>(LayerId::OneSlave)
      .layout("slave_friendlist.map")
      .sample({.answers = {{"sla.getinfo"}}, .argument = [] { return 3008; }});
  routes.add<SlaveFriendListLayer>(LayerId::SlaveFriendList).layout("slave_friendlist.map");
  routes.addLayout(LayoutId::SlaveRow, [](const RouteSwitches&) { return "slave_liteItem.map"; });
}
