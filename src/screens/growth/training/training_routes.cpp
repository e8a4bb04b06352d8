/*
 * Ties the training screens to their ids, layouts and preloading; a seat gets a layout but no
 * route, because the room screen creates its seats itself.
 */
#include "screens/growth/training/training_routes.h"

#include "screens/growth/training/train_protect_layer.h"
#include "screens/growth/training/train_room_layer.h"
#include "ui/router/route_table.h"

void addTrainingRoutes(RouteTable& routes) {
  routes.add<TrainRoomLayer>(LayerId::TrainRoom).layout("trainroom.map").readsAhead(TrainRoomLayer::preload);
  routes.add<TrainProtectLayer>(LayerId::TrainProtect)
      .layout("training_protect.map")
      .readsAhead(TrainProtectLayer::preload);
  routes.addLayout(LayoutId::TrainSeat, [](const RouteSwitches&) { return "trainroom_seat.map"; });
}
