/*
 * Connects tables and hooks that lower layers own to the feature code that answers them. wireGame
 * fills the route and reply tables, then assigns the popup factories, the GlobalEvent hooks and
 * the purchase checks. The functions and lambdas it installs read client state when they are
 * called, not while the wiring runs.
 */
#include "game/wiring.h"

#include "app/global_event.h"
#include "battle/timeline/action_manage.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_requests.h"
#include "client/session/session.h"
#include "core/bridge/user_system.h"
#include "core/config/growth.h"
#include "game/replies.h"
#include "game/routes.h"
#include "net/reply_table.h"
#include "screens/home/details/details_routes.h"
#include "startup/start_layer.h"
#include "ui/router/route_table.h"

namespace {

// Takes a new snapshot of the client state at each call. teamSkills needs two things at once: with
// open.team set and a level one below g_team_iReqLevel it is still false.
RouteSwitches readRouteSwitches() {
  const SystemBuff& open = client().systemBuff;
  return {.skillResist = open.skres,
          .teamSkills = open.team && Utility::getCurLevel() >= g_team_iReqLevel,
          .gemFuse = client().systemBuff.openGemFuse,
          .archOpen = Utility::isOpenArch(),
          .serverTour = open.servertour,
          .chargeEnabled = client().session.chargeEnabled,
          .newLeague = client().systemBuff.openNewleague,
          .present = open.present,
          .newMercenaries = open.mer};
}

}  // namespace

void wireGame() {
  addAllRoutes(routeTable());
  routeTable().readSwitchesWith(readRouteSwitches);
  infoPopupFactories() = detailPopupFactories();
  addAllReplies(replyTable());
  GlobalEvent::sharedGlobalEvent().hooks.startScene = StartLayer::scene;
  GlobalEvent::sharedGlobalEvent().hooks.clearBattleTimeline = [] { timeline().clear(); };
  purchaseChecks() = {.pendingOrder = [] { PurchaseRequests::sendIapCheckAndroid(client().purchase.iapOrderNo); },
                      .missedOrders = [] { PurchaseRequests::sendIapCheckMissPP(); }};
}
