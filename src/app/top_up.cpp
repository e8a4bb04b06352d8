/*
 * Ties each order to the screen that asked for it, and holds the connection while top-up screens
 * are open. A screen sends its own mark with an order, and starts the store only if the purchase
 * state names that mark when an order is opened.
 */
#include "app/top_up.h"

#include "app/global_event.h"
#include "client/client.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_requests.h"
#include "client/purchase/purchase_values.h"
#include "core/battle_run.h"
#include "core/connection_hold.h"
#include "core/state/app_flags.h"
#include "ui/router/load_scene.h"

namespace {

int lastMark = 0;
int openTopUps = 0;

}  // namespace

StoreOrders::StoreOrders() : mark_(++lastMark) {}

void StoreOrders::buy(int productIndex, int friendId) const { GlobalEvent::handleBuy(productIndex, friendId, mark_); }

void StoreOrders::buyOnTheWeb() { PurchaseRequests::sendIapBuyOnTheWeb(0); }

void StoreOrders::startStore() const {
  int& starter = model().purchase.storeStarter;
  if (starter != mark_) return;
  // Cleared first, so the same order cannot start the store twice: marks begin at 1, and none
  // equals 0.
  starter = 0;
  GlobalEvent::event_getproductid();
}

KeepsConnection::KeepsConnection() {
  ++openTopUps;
  connectionHold::hold();
}

KeepsConnection::~KeepsConnection() {
  // Every screen takes the hold, but only the last one gives it up. With two open, closing one
  // leaves a count of 1 and returns here.
  if (--openTopUps > 0 || LoadScene::exists() || battleRun::exists()) return;
  connectionHold::release();
}
