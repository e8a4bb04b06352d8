/*
 * Handles the replies to atlas fights, carnival fights and sweeps. The two kinds of fight share
 * dealAtlasFight and the refusals set in addStageFight, then differ in what follows a failure. A
 * sweep adds one result for each reply and asks to be continued, until a refusal breaks the chain.
 */
#include "handlers/atlas_replies.h"

#include "client/atlas/atlas.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

constexpr int noCode = -1, noEnergy = 5, bagFull = 8, carnivalClosed = 12;

void dealAtlasFight(const Reply& reply) {
  // A reply from which no fight can be stored ends in the failure event, so no replay is started
  // on incomplete data.
  if (!storeFight(reply, fightRules::stage)) return fire(event::replayBattleFail);
  model().battle.battleInfo.iMerGold = reply.integer(key::merGold);
  fire(event::replayBattle);
}

// Code 5 fires both events, whereas 12 and -1 fire only actAtlasFightRefused.
void dealActAtlasFightRefused(const Refusal& refusal) {
  if (refusal.code != carnivalClosed && refusal.code != noCode) fire(event::replayBattleFail);
  // The carnival hears every refusal, so that no fight stays asked for.
  fire(event::actAtlasFightRefused, refusal.code);
}

void dealAtlasRepeatFight(const Reply& reply) {
  auto& results = model().atlas.atlasWipeResults;
  // The number is taken from the size before the push, so it starts at 1: with 3 results held, the
  // next gets 4. Nothing here empties the list between sweeps.
  results.push_back({.index = static_cast<int>(results.size()) + 1,
                     .gold = reply.integer(key::gold),
                     .exp = reply.integer(key::exp),
                     .items = reply.integers(key::item)});
  fire(event::refreshAtlasWipe);
  fire(event::wipeContinue);
}

void stopSweepForEnergy() {
  Utility::offerEnergy();
  fire(event::fail);
}

ReplyRoute& addStageFight(ReplyTable& table, std::string_view command) {
  return table.add(command, dealAtlasFight).warns({{bagFull, "use_fullbag"}}).onCode(noEnergy, Utility::offerEnergy);
}

}  // namespace
}  // namespace NetPort

void addAtlasReplies(ReplyTable& table) {
  using namespace NetPort;
  addStageFight(table, cmd::atlasFight).firesOnFailure(event::replayBattleFail);
  addStageFight(table, cmd::atlasActFight)
      .warns({{carnivalClosed, "activity_not_open"}})
      .onCode(noCode, [] {})
      .afterFailure(dealActAtlasFightRefused);
  table.add(cmd::atlasRepFight, dealAtlasRepeatFight)
      .warns({{bagFull, "use_fullbag"}})
      .onCode(noEnergy, stopSweepForEnergy);
}
