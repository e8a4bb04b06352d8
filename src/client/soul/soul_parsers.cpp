/*
 * Builds a soul record by value from one reply object, reading six numbers and the lock flag, and
 * leaves storing it to the caller.
 */
#include "client/soul/soul_parsers.h"

#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"

UserSoul NetPort::getUserSoulFromObj(const Reply& soul) {
  return {.type = soul.integer(key::type),
          .lv = soul.integer(key::lv),
          .attr = soul.integer(key::attr),
          .val = soul.integer(key::val),
          .exp = soul.integer(key::exp),
          .pos = soul.integer(key::pos),
          .lock = soul.flag(key::lock)};
}
