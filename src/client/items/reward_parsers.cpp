/*
 * Builds an activity reward by value from one reply object, leaving the received flag at its
 * default of false.
 */
#include "client/items/reward_parsers.h"

#include "core/constants/keys.h"

ActivityItem NetPort::getActivityItemFromObj(const Reply& item) {
  return {.id = item.integer(key::id),
          .icon = item.integer(key::icon),
          .nid = item.integer(key::nid),
          .qty = item.integer(key::qty),
          .bagqty = item.integer(key::bagQty),
          .lv = item.integer(key::lv),
          .attr = item.integer(key::attr)};
}
