/*
 * Gets past two opening screens by tapping a named node on each, then waits for the login event. A
 * login that arrives early cuts the remaining taps short, since each wait also ends on it.
 */
#include "sandbox/host/driver/walk.h"

#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"

namespace sandbox {

bool walkIntoGame(Driver& driver) {
  bool loggedIn = false;
  engine::Object listener;
  subscribe(listener, event::loginSucceed, [&] { loggedIn = true; });

  const auto tapOnceShown = [&](std::string_view name) {
    if (!driver.waitUntil([&] { return loggedIn || named(name); })) return false;
    driver.finishSceneChange();
    // Looked up again because finishing the scene change may have replaced the node or brought the
    // login.
    if (const engine::Node* target = loggedIn ? nullptr : named(name)) driver.tap(aimAt(*target));
    return true;
  };
  // A device that has played before goes back to its role without showing the list.
  if (!tapOnceShown("btn_ravo_login") || !tapOnceShown("AAccountLayer/layer_bg")) return false;
  if (!driver.waitUntil([&] { return loggedIn; })) return false;
  return !engine::director().isFading() || driver.finishLoading();
}

}  // namespace sandbox
