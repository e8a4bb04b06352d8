/*
 * Follows a purchase through its two steps. An order reply stores the item, product and order
 * number in model().purchase and announces them; a check reply then tells whether the payment
 * holds. A successful check shows a message and, in the handlers that read the reply, updates the
 * store's month card. addOrder and addCheck give the rows of the different stores the same
 * fallback messages.
 */
#include "handlers/purchase_replies.h"

#include <utility>

#include "client/activity/activity.h"
#include "client/client.h"
#include "client/purchase/purchase.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/catalogue.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/inventory.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

/// The store has not told the server of the payment yet.
constexpr int notConfirmed = 11;
// Limits how often checkAgainLater asks for another check of the same payment.
constexpr int mostRechecks = 10;

void dealIapBuy(const Reply& reply) {
  PurchaseState& order = model().purchase;
  order.iapItemId = reply.integer(key::id);
  order.iapProductId = reply.text(key::pid);
  order.iapOrderNo = reply.text(key::oid);
  // Moves the asker over and clears it in one step, so that a later order does not inherit it.
  order.storeStarter = std::exchange(order.orderAsker, 0);
  fire(event::iapGetProductId);
}

void dealIapBuyAndroid(const Reply& reply) {
  dealIapBuy(reply);
  // The flag works once: it is cleared as it is read, and the web page opens for this order alone.
  // dealIapBuy has to run before this, because the call below passes on the order number it
  // stored.
  if (!std::exchange(model().purchase.isWebTopUp, false)) return;
  Middle::moreRechargeRavo(model().purchase.iapOrderNo, model().getMyIntVar(var::dbId), model().session.loginServerId,
                           model().getMyIntVar(var::level), model().getMyStrVar(var::nickname));
}

void showBought() { Utility::showInfoWithKey("iap_buy_ok"); }

/// A paid order of the store's month card tells the card's new state, which its page shows at once.
void keepStoreCard(const Reply& reply) {
  MonthCardState& card = model().activity.monthCardState;
  // The time is stored before rec, whose presence fires the event, so the page finds both values
  // in place. A reply with time2 alone updates the card without an event.
  reply.update(key::time2, card.time2);
  if (reply.update(key::rec, card.rec)) fire(event::refreshActivityMonthCard);
}

/// A gift is told by its key alone, whatever the value.
void dealIapCheckAndroid(const Reply& reply) {
  // Returns before showBought, since a gift has a message of its own and does not touch the store
  // card.
  if (reply.has(key::isPresent)) return Utility::showWarningWithKey("iap_present_ok");
  showBought();
  keepStoreCard(reply);
}

// Just raises the flag for another check and does not count. At 9 retries the flag is still set;
// at 10 the player is warned instead, except on the one channel that is tested here, where nothing
// is shown.
void checkAgainLater() {
  if (model().purchase.iapCheckRetries < mostRechecks) {
    model().purchase.ischeckIap = true;
  } else if (!Middle::isMorvexChannel()) {
    Utility::showWarningWithKey("iap_check_fail");
  }
}

void dealIapCheckApp(const Reply& reply) {
  showBought();
  keepStoreCard(reply);
  // The reply does not name the product, so the price is found through the item id kept from the
  // order. An id that the catalogue lacks reports no purchase.
  if (const Product* product = findAt(s_fPrice, model().purchase.iapItemId)) Middle::purchaseEvent(product->price);
}

ReplyRoute& addOrder(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  return table.add(command, std::move(handler)).otherwise([] { Utility::showWarningWithKey("iap_buy_badid"); });
}

// The fallback covers codes that have no answer of their own. Callers chain theirs onto the
// returned row.
ReplyRoute& addCheck(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  ReplyRoute& route = table.add(command, std::move(handler));
  return route.informs({{12, "iap_buy_invalid"}}).otherwise([] { Utility::showInfoWithKey("iap_buy_fail"); });
}

}  // namespace

void addPurchaseReplies(ReplyTable& table) {
  // In an order, code 11 is about the gift. In a check the same number is notConfirmed, so the two
  // rows must not share it.
  addOrder(table, cmd::iapBuyAndroid, dealIapBuyAndroid).warns({{11, "iap_present_invalid"}});
  addCheck(table, cmd::iapCheckAndroid, dealIapCheckAndroid).onCode(notConfirmed, checkAgainLater);

  // The stores of other platforms
  table.add(cmd::iapBuyApp, dealIapBuy).warns({{5, "iap_buy_account"}, {7, "iap_buy_badid"}}).silent();
  // An unconfirmed payment is only reported here, without the further checks that the Android row
  // asks for.
  addCheck(table, cmd::iapCheckApp, dealIapCheckApp)
      .warns({{5, "iap_verify_fail"}, {notConfirmed, "iap_verify_status"}, {26, "iap_dup"}});
  addOrder(table, cmd::iapBuy91, dealIapBuy);
  addCheck(table, cmd::iapCheck91, showBought);
  addOrder(table, cmd::iapBuyPp, dealIapBuy);
  addCheck(table, cmd::iapCheckPp, dealIapCheckAndroid);
}
