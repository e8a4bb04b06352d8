/*
 * Turns each entry of a reply into a gift and replaces the whole waiting list, so gifts that the
 * reply leaves out are gone from the model.
 */
#include "client/shop/gift_parsers.h"

#include "client/client.h"
#include "core/constants/keys/common.h"

Gift NetPort::getGiftFromObj(const Reply& gift) {
  return {.id = gift.integer(key::id),
          .itemid = gift.integer(key::itemId),
          .nameid = gift.integer(key::nameId),
          .iconid = gift.integer(key::iconId),
          .time = gift.integer(key::time),
          .lv = gift.integer(key::lv)};
}

void NetPort::updateGiftList(const ReplyArray& gifts) { model().shop.giftLists = gifts.list(getGiftFromObj); }
