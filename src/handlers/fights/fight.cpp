/*
 * Stores a fight from a reply as the model's battle and then fires the event that starts its
 * replay. Callers learn from the answer whether there was a fight at all.
 */
#include "handlers/fights/fight.h"

#include <utility>

#include "client/battle/battle.h"
#include "client/client.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"

bool NetPort::storeFight(const Reply& reply, const FightRules& rules) {
  const Reply bat = reply.object(key::bat);
  if (!bat) return false;
  updateBattleInfo(bat, rules.flag, rules.enemies);
  // The prize step runs for a fight without rewards too, but is given an empty reply.
  updateBattlePrizeInfo(rules.hasRewards ? reply : Reply());
  return true;
}

bool NetPort::replayFight(const Reply& reply, const FightRules& rules) {
  if (!storeFight(reply, rules)) return false;
  fire(event::replayBattle);
  return true;
}

bool NetPort::replayBattleResult(const Reply& reply) {
  const Reply bat = reply.object(key::bat);
  if (!bat) return false;
  BattleResults::updateBattleInfo(bat);
  fire(event::replayBattle);
  return true;
}

void NetPort::showFighter(BattleHero fighter) {
  // Stored before the event, because the pop-up has no other source for the fighter here.
  model().battle.shownHero = std::move(fighter);
  fire(event::showRoleInfo2);
}
