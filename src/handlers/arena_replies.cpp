/*
 * Stores the arena's replies in the model and announces them. The opening reply brings the info,
 * the fight records and the parameters together, while later actions bring only the info and share
 * one shorter handler. Both pass the info through updateArenaInfo, so it is read in one way.
 */
#include "handlers/arena_replies.h"

#include "client/arena/arena.h"
#include "client/arena/arena_parsers.h"
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "core/constants/commands/competition.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/event_bus.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

ArenaRecord readRecord(const Reply& entry) {
  return {.uid = entry.integer(key::uid),
          .name = entry.text(key::name),
          .win = entry.flag(key::win),
          .act = entry.flag(key::act),
          .fname = entry.text(key::fName),
          .time = entry.integer(key::time),
          .rwinner = entry.integer(key::rWinner),
          .rfname = entry.text(key::rfName),
          .rtime = entry.integer(key::rTime)};
}

void dealArenaGetInfo(const Reply& reply) {
  updateArenaInfo(reply.object(key::info));
  // The records are replaced as a whole, not merged with those held before.
  model().arena.records = reply.list(key::list, readRecord);
  updateArenaParams(reply.object(key::params));
  // The events follow all three updates, so that no listener meets new info beside old records or
  // parameters.
  fire(event::refreshArenaInfo);
  fire(event::addEnterHelper, HelperGroup::Arena);
  fire(event::refreshStatus);
}

void dealArenaRefresh(const Reply& reply) {
  updateArenaInfo(reply.object(key::info));
  fire(event::refreshArenaInfo);
}

}  // namespace
}  // namespace NetPort

void addArenaReplies(ReplyTable& table) {
  table.add(cmd::arenaGetInfo, NetPort::dealArenaGetInfo);
  // These three commands answer with the same "info" object, so one handler serves them all.
  for (const auto command : {cmd::arenaRefresh, cmd::arenaAddBat, cmd::arenaClearCd}) {
    table.add(command, NetPort::dealArenaRefresh);
  }
}
