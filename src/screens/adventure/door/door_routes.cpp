/*
 * Registers the door ladder and the door gate with the route table. The ladder's route also lists
 * the pictures it wants read ahead, and the gate's carries a sample answer.
 */
#include "screens/adventure/door/door_routes.h"

#include "screens/adventure/door/door_gate_layer.h"
#include "screens/adventure/door/door_hearts.h"
#include "screens/adventure/door/door_layer.h"
#include "ui/router/route_table.h"
#include "widgets/role_head_layer.h"

void addDoorRoutes(RouteTable& routes) {
  routes.add<DoorLayer>(LayerId::Door).layout("door.map").readsAhead([](PreloadList& list) {
    preloadDoorHearts(list);
    RoleHeadLayer::preload(list);
    list.addImages({"atlas/level-num.png"});
  });
  routes.add<DoorGateLayer>(LayerId::DoorGate).layout("door_gate.map").sample({.answers = {{"door.init"}}});
}
