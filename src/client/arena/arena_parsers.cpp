/*
 * Copies a reply about the old arena into the shared ArenaInfo, replacing its counters, cool-down
 * and opponents together. The past fights in records are left as they were.
 */
#include "client/arena/arena_parsers.h"

#include "client/arena/arena.h"
#include "client/client.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

namespace {

UserBase readOpponent(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::name),
          .level = entry.integer(key::lv),
          .icon = entry.integer(key::icon)};
}

}  // namespace

void NetPort::updateArenaInfo(const Reply& info) {
  ArenaInfo& arena = model().arena;
  arena.add = info.integer(key::add);
  arena.bat = info.integer(key::bat);
  arena.ref = info.integer(key::ref);
  // The reply's number starts a Countdown afresh rather than being stored as a plain value.
  arena.cd.start(info.integer(key::cd));
  arena.rank = info.integer(key::rank);
  arena.opponents = info.list(key::list, readOpponent);
}
