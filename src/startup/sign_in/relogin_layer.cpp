/*
 * Shows the layout for signing in again; its button only logs the tap, and hides once the login
 * success event arrives.
 */
#include "startup/sign_in/relogin_layer.h"

#include "core/constants/events/session.h"
#include "ui/router/route_table.h"

bool ReloginLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Relogin))) return false;
  onTap("btn_login", [] { logLine("ReloginLayer::handleLogin()"); });
  listen(event::userSystemLoginSuccess, [this] { setVisible("btn_login", false); });
  return true;
}
