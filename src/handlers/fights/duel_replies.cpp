/*
 * Turns the answers to duels with other players into a battle to watch. Where a reply also carries
 * news of its own feature, the handler stores that first and then passes the reply to replayFight,
 * so the arena, training or slave data is new by the time the battle event goes out. The handlers
 * differ mainly in the rules they pass, which settle the flag and whether rewards are read.
 */
#include "handlers/fights/duel_replies.h"

#include "client/arena/arena_parsers.h"
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/slave/slave_parsers.h"
#include "client/training/training.h"
#include "core/constants/commands/competition.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

void dealArenaChallenge(const Reply& reply) {
  updateArenaInfo(reply.object(key::info));
  replayFight(reply, fightRules::duel);
}

void dealArenaRevenge(const Reply& reply) { replayFight(reply, fightRules::duel); }

void dealTrainFight(const Reply& reply) {
  // The robs left are updated even if the reply holds no fight.
  reply.update(key::gTimes, model().training.robsLeft);
  replayFight(reply, fightRules::duel);
}

void dealSlaveCatch(const Reply& reply) {
  updateSlaveInfo(reply.object(key::info));
  replayFight(reply, fightRules::duelForNothing);
  // Fired whether or not there was a fight to replay, as the answer of replayFight isn't used.
  fire(event::refreshHelper, HelperEntry::CatchSlave);
}

void dealSlaveRescue(const Reply& reply) {
  updateSlaveInfo(reply.object(key::info));
  // Rewards are still read here, unlike for catching or resisting: only the flag departs from a
  // plain duel.
  replayFight(reply, {.flag = false});
}

void dealSlaveResist(const Reply& reply) { replayFight(reply, fightRules::duelForNothing); }

void dealBuddyFight(const Reply& reply) { replayFight(reply, fightRules::duelForNothing); }

}  // namespace
}  // namespace NetPort

void addDuelReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::arenaChallenge, dealArenaChallenge);
  table.add(cmd::arenaRevenge, dealArenaRevenge);
  table.add(cmd::traFight, dealTrainFight).warns({{9, "train_fight_protect"}, {12, "train_fight_noexist"}});
  table.add(cmd::slaCatch, dealSlaveCatch)
      .warns({{5, "slave_catch_wrongstatus"}, {8, "slave_catch_full"}, {26, "slave_catch_invalid"}});
  table.add(cmd::slaRescue, dealSlaveRescue).warns({{11, "save_no_times"}, {12, "slave_rescue_noexist"}});
  table.add(cmd::slaResist, dealSlaveResist).warns({{26, "slave_resisted"}});
  table.add(cmd::budFight, dealBuddyFight);
  table.add(cmd::teamBuddyFight, dealBuddyFight);
}
