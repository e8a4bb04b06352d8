/*
 * Writes a reply's draw counts into the wheel that `iType` names when the reply is handled.
 */
#include "client/turn/turn_parsers.h"

#include "client/client.h"
#include "client/turn/turn.h"
#include "core/checked.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"

void NetPort::updateTurnDivineCount(const Reply& counts) {
  TurnInfo* wheel = findBy(model().turn.turnInfos, &TurnInfo::type, model().turn.iType);
  // Without an entry of that type the counts are dropped.
  if (!wheel) return;
  counts.update(key::cnt, wheel->cnt);
  counts.update(key::free, wheel->free);
  fire(event::refreshDivineButtons);
}
