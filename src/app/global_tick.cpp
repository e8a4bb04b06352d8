/*
 * Drives the game once a frame through a callback that the shared object registers with the
 * scheduler when it is constructed. Until initGame has run, a frame only checks whether the intro
 * is over and then puts up the start screen, once. Afterwards each frame shows a deferred wait
 * layer, lets the connection process its events, and advances the timers for the purchase check,
 * the ad banner and the heartbeat. The timers count in fields of the object and so carry over from
 * frame to frame.
 */
#include "app/app_delegate.h"
#include "app/global_event.h"
#include "client/client.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_requests.h"
#include "client/session/session.h"
#include "client/session/session_requests.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "net/sfs_controller.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "ui/prompt/wait_layer.h"

namespace {

constexpr float purchaseCheckDelay = 3;
constexpr float adBannerSeconds = 10;
constexpr float heartbeatInterval = 60;

/// Adds a frame to `elapsed`; once that is past the limit, starts it again and answers true.
bool runsOut(float& elapsed, float seconds, float limit) {
  elapsed += seconds;
  // Reaching the limit is not enough: with a limit of 3, a sum of exactly 3 goes on waiting and
  // 3.01 runs out. The 0.01 is dropped, not carried into the next round.
  if (elapsed <= limit) return false;
  elapsed = 0;
  return true;
}

}  // namespace

GlobalEvent& GlobalEvent::sharedGlobalEvent() { return engine::service<GlobalEvent>(); }

GlobalEvent::GlobalEvent() {
  engine::scheduler().everyFrame(*this, "tick", [this](float seconds) { FixedUpdate(seconds); });
}

void GlobalEvent::addWaitLayerNextFrame(std::string_view name) { sharedGlobalEvent().deferredWaitName_ = name; }

void GlobalEvent::endWait(std::string_view name) {
  auto& deferred = sharedGlobalEvent().deferredWaitName_;
  // There is one slot, so a later caller may have put another name in it; that wait is left alone.
  if (deferred == name) deferred.reset();
  Utility::removeWaitLayer(name);
}

void GlobalEvent::FixedUpdate(float seconds) {
  if (!g_sys_isInitGame) return showStartScreenAfterFilm();

  // An overlay put on a scene that is about to be replaced would go with it.
  if (!engine::director().pendingScene()) {
    if (const auto name = std::exchange(deferredWaitName_, std::nullopt)) Utility::addWaitLayer(*name, true, true);
  }
  if (sfs::Client* connection = NetPort::getSmartFox()) connection->processEvents();

  // The flag is tested before runsOut, so time counts only while a check is due.
  if (PurchaseState& purchase = model().purchase;
      purchase.ischeckIap && runsOut(checkIapDelay_, seconds, purchaseCheckDelay)) {
    purchase.ischeckIap = false;
    PurchaseRequests::sendIapCheckAndroid();
  }
  SessionState& session = model().session;
  if (std::exchange(session.facebookLoginPending, false)) fire(event::facebookLoginSuccess);
  if (session.adBannerLoaded && session.adBannerShown && runsOut(sinceAdShown_, seconds, adBannerSeconds)) {
    Middle::hideInMobiBanner();
  }
  if (runsOut(sinceHandshake_, seconds, heartbeatInterval)) SessionRequests::sendHandshakeRequest();
}

void GlobalEvent::showStartScreenAfterFilm() {
  // The order matters: while the film runs, the exchange is not reached and the flag stays up. The
  // other way round, the first frame would use it up and the start screen would never come.
  if (!introFinished() || !std::exchange(g_sys_isNeedInitGameAfterPlay, false)) return;
  if (hooks.startScene) engine::director().replaceScene(hooks.startScene());
}
