/*
 * Stores the state of the card game and the result of a draw in the model's shared CardInfo, then
 * fires an event for each. Both handlers write the draw field, so the later reply decides its
 * value.
 */
#include "handlers/card_replies.h"

#include "client/card/card.h"
#include "client/client.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"

namespace {

void dealCardGet(const Reply& reply) {
  CardInfo& card = model().card;
  card.draw = reply.integer(key::draw);
  card.diam = reply.integer(key::diam);
  card.gold = reply.integer(key::gold);
  card.atlas = reply.integer(key::atlas);
  card.end.start(reply.integer(key::end));
  fire(event::cardGet);
}

void dealCardDraw(const Reply& reply) {
  model().card.draw = reply.integer(key::draw);
  // The whole reward is replaced, so no amount from an earlier draw survives. The event carries no
  // data, and listeners find the reward in the model.
  model().card.reward = {.crit = reply.integer(key::crit),
                         .diam = reply.integer(key::diam),
                         .gold = reply.integer(key::gold),
                         .exp = reply.integer(key::exp),
                         .repu = reply.integer(key::repu),
                         .hp = reply.integer(key::hp),
                         .prop = reply.integer(key::prop),
                         .star = reply.integer(key::star)};
  fire(event::cardDraw);
}

}  // namespace

void addCardReplies(ReplyTable& table) {
  table.add(cmd::cardGetCard, dealCardGet).warns({{11, "when_not_to"}});
  table.add(cmd::cardDraw, dealCardDraw).warns({{11, "when_not_to"}});
}
