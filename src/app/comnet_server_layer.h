#pragma once

#include "ui/screen/ui_layer.h"

class RouteTable;

/// One line of text for the time it takes to get back into the game server. It leads home once the login succeeds.
class ComnetServerLayer : public UILayer {
 public:
  /// With `reconnects` it starts the connection itself; otherwise it waits for somebody else to.
  static Owned<Scene> scene(bool reconnects);

  bool init() override;

 private:
  static void sendComentServerCmd();
};

void addConnectionRoutes(RouteTable& routes);
