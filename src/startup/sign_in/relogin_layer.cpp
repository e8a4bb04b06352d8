#include "startup/sign_in/relogin_layer.h"

#include "core/constants/events.h"

bool ReloginLayer::init() {
  if (!initLayerWithMapFile("general_login.map")) return false;
  onTap("btn_login", [] { logLine("ReloginLayer::handleLogin()"); });
  listen(event::userSystemLoginSuccess, [this] { setVisible("btn_login", false); });
  return true;
}
