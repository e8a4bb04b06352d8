/*
 * Sends the commands that open, check and cancel diamond orders, and keeps in model().purchase
 * what later steps need. An Android order goes through sendOrder, which notes who asked for it and
 * how it will be paid; a paid order's first check goes through beginCheck, so that the overload
 * without arguments can repeat it from the model. Apart from that first Android check, the
 * commands go out through send, which blocks the screen until the reply has been handled.
 */
#include "client/purchase/purchase_requests.h"

#include "client/client.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_values.h"
#include "client/request.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"

namespace {

// Copies the order's id into the model, so a repeated check does not depend on the caller's string
// still existing. The count returns to 0 because it belongs to one order and must not carry over
// to the next.
void beginCheck(std::string_view orderId) {
  model().purchase.iapCheckRetries = 0;
  model().purchase.iapOrderId = orderId;
}

// The wish and the mark belong to this order alone, however that ends: refused, short of money or never answered.
void sendOrder(int productIndex, int friendId, int asker, bool onTheWeb) {
  // Both ways of paying send the same command with the same two keys, so this mark is the only
  // record here that the order is for the web page.
  model().purchase.isWebTopUp = onTheWeb;
  // A web order never starts the store, so it drops any asker: asker 7 is stored as 7 for a store
  // order and as 0 for a web one.
  model().purchase.orderAsker = onTheWeb ? 0 : asker;
  send(cmd::iapBuyAndroid, {{key::id, productIndex}, {key::fid, friendId}});
}

}  // namespace

void PurchaseRequests::sendIapBuyAndroid(int productIndex, int friendId, int asker) {
  sendOrder(productIndex, friendId, asker, false);
}

void PurchaseRequests::sendIapBuyOnTheWeb(int productIndex) { sendOrder(productIndex, 0, 0, true); }

void PurchaseRequests::sendIapCheckAndroid(std::string_view orderId) {
  beginCheck(orderId);
  // Calls NetPort directly because both helpers in request.h pass true as the last argument, while
  // this check passes false. The false before it keeps the waiting overlay away.
  NetPort::sendMessage({{key::oid, orderId}}, RequestKind::Extension, cmd::iapCheckAndroid, false, false);
}

void PurchaseRequests::sendIapCheckAndroid() {
  // The first check leaves the count at 0, so the first repeat makes it 1. An order id must
  // already be held from an earlier check.
  ++model().purchase.iapCheckRetries;
  send(cmd::iapCheckAndroid, {{key::oid, model().purchase.iapOrderId}});
}

void PurchaseRequests::sendIapCheckMissPP() { send(cmd::iapCheckMissPp); }

void PurchaseRequests::sendIapBuyPP(int productIndex, int friendId) {
  // Without this, the asker of an earlier Android order would still be held when this order is
  // opened.
  model().purchase.orderAsker = 0;
  send(cmd::iapBuyPp, {{key::id, productIndex}, {key::fid, friendId}});
}

void PurchaseRequests::sendIapCheckPP(std::string_view orderId) {
  beginCheck(orderId);
  send(cmd::iapCheckPp, {{key::oid, orderId}});
}

void PurchaseRequests::sendIapCancelPP(std::string_view orderId) { send(cmd::iapCancelPp, {{key::oid, orderId}}); }
void PurchaseRequests::sendIapBuy91(int productIndex) {
  model().purchase.orderAsker = 0;
  send(cmd::iapBuy91, {{key::id, productIndex}});
}
void PurchaseRequests::sendIapCheck91(std::string_view orderId) { send(cmd::iapCheck91, {{key::oid, orderId}}); }
void PurchaseRequests::sendIapCancel91(std::string_view orderId) { send(cmd::iapCancel91, {{key::oid, orderId}}); }

void PurchaseRequests::sendIapBuyApp(int productIndex) {
  model().purchase.orderAsker = 0;
  // Sends the build's debug switch along with the product; the call itself has no say in it.
  send(cmd::iapBuyApp, {{key::id, productIndex}, {key::debug, g_sys_isIapDebug}});
}
