/*
 * Handles two separate month cards: the store's card in monthCardState, and the second card in
 * monthCard2, which has types and is bought, loaded and collected through its own commands. Each
 * handler updates its card and then fires an event for the page that shows it.
 */
#include "handlers/month_card_replies.h"

#include "client/activity/activity.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

constexpr int noCard = -1;
constexpr int lesserCard = 1;
/// The state of the store's card for which the server tells no time.
constexpr int notHeld = 1;

void dealActivityGetInfo9(const Reply& reply) {
  MonthCardState& card = model().activity.monthCardState;
  card.rec = reply.integer(key::rec);
  // In the state notHeld the former time2 stays, since there is no time to read. With rec 1 it is
  // untouched; with another value it is replaced.
  if (card.rec != notHeld) card.time2 = reply.integer(key::time2);
  fire(event::activityMonthCard);
}

void dealActivityReceive9(const Reply& reply) {
  model().activity.monthCardState.rec = reply.integer(key::rec);
  fire(event::getActivityMonthCard);
  Utility::showInfoWithKey("iap_get_ok");
}

void dealActivityMonthCard2Init(const Reply& reply) {
  MonthCard2& card = model().activity.monthCard2;
  reply.update(key::diamonds, card.diamonds);
  reply.update(key::golds, card.golds);
  reply.update(key::diamond, card.diamond);
  // Reset first, so that a reply without a type leaves noCard instead of the type from an earlier
  // load. The time and rec are then not read either, so they mean something only while type is not
  // noCard.
  card.type = noCard;
  if (reply.update(key::type, card.type)) {
    reply.update(key::time, card.time);
    reply.update(key::rec, card.rec);
  }
  fire(event::activityMonthCard2);
}

void dealActivityMonthCard2GetInfo(const Reply& reply) {
  reply.update(key::diamond, model().activity.monthCard2.diamond);
  fire(event::buyActivityMonthCard2);
}

void dealActivityMonthCard2Buy(const Reply& reply) {
  MonthCard2& card = model().activity.monthCard2;
  // The buff needs a type above 1: buying type 2 turns it on, type 1 does not. This handler never
  // turns it off.
  if (reply.update(key::type, card.type) && card.type > lesserCard) model().systemBuff.mc = true;
  reply.update(key::time, card.time);
  reply.update(key::rec, card.rec);
  fire(event::buyActivityMonthCard2);
}

void dealActivityMonthCard2Get(const Reply& reply) {
  // Collecting changes rec alone; the type and the time of the card stay as loaded.
  reply.update(key::rec, model().activity.monthCard2.rec);
  Utility::showInfoWithKey("get_ok");
  fire(event::getActivityMonthCard2);
}

}  // namespace

void addMonthCardReplies(ReplyTable& table) {
  table.add(cmd::actGetInfo9, dealActivityGetInfo9).warns({{11, "activity_not_open"}});
  table.add(cmd::actRec9, dealActivityReceive9).warns({{11, "activity_not_open"}});
  table.add(cmd::mCardInit, dealActivityMonthCard2Init);
  table.add(cmd::mCardGetInfo, dealActivityMonthCard2GetInfo);
  table.add(cmd::mCardBuy, dealActivityMonthCard2Buy);
  table.add(cmd::mCardRec, dealActivityMonthCard2Get).warns({{8, "use_fullbag"}});
}
