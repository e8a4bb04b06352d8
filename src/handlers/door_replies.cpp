/*
 * Keeps the model of the door in step with the server: its stage, hearts, skips, monsters and
 * shop. Opening, fighting and skipping share the same two update helpers and then fire their own
 * event, so the screen redraws from a finished model. A fight goes on to the battle scene through
 * the shared replay function, while a look at a monster only opens a pop-up and leaves the door's
 * state alone.
 */
#include "handlers/door_replies.h"

#include "client/client.h"
#include "client/door/door.h"
#include "client/items/item_parsers.h"
#include "client/player/system_buff.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

DoorMonster readMonster(const Reply& entry) {
  return {.mid = entry.integer(key::mid),
          .mname = entry.text(key::mName),
          .icon = itemId::coatLookOf(entry.integer(key::cid))};
}

void updateDoorInfo(const Reply& reply) {
  // The server counts these in for everybody.
  constexpr int monthCardHearts = 20;

  DoorInfo& door = model().door;
  reply.update(key::stage, door.stage);
  // The subtraction is tied to a count that this reply brought. Without that test each reply would
  // take another 20 off the number already held. For a player without mc, a sent 25 is kept as 5.
  if (reply.update(key::heart, door.heart) && !model().systemBuff.mc) {
    door.heart = safeSubtract(door.heart, monthCardHearts);
  }
  reply.update(key::skip, door.skip);
  reply.update(key::allSkip, door.allskip);
  reply.update(key::gold, door.gold);
  reply.update(key::warrior, door.warrior);
}

// Replaces the whole list, so no monster of an earlier reply stays behind.
void updateDoorMonster(const Reply& reply) { model().door.monsters = reply.list(key::monster, readMonster); }

void dealDoorInit(const Reply& reply) {
  updateDoorInfo(reply);
  updateDoorMonster(reply);
  fire(event::doorInit);
}

void dealDoorFight(const Reply& reply) {
  updateDoorInfo(reply);
  updateDoorMonster(reply);
  fire(event::doorFight);
  // Without a battle the gate would wait for one for ever.
  if (!NetPort::replayBattleResult(reply)) fire(event::replayBattleFail);
}

void dealDoorSkip(const Reply& reply) {
  updateDoorInfo(reply);
  // Has to follow updateDoorInfo, which would otherwise overwrite the lowered number. A skip count
  // of 3 in the reply is held as 2.
  model().door.skip = safeSubtract(model().door.skip, 1);
  updateDoorMonster(reply);
  fire(event::doorSkip);
}

void dealDoorMonsterInfo(const Reply& reply) {
  NetPort::showFighter(BattleResults::getBattleHeroFromObj(reply.object(key::monster)));
}

void dealDoorGetShop(const Reply& reply) {
  model().door.doorShop = reply.list(key::list, NetPort::getArchShopDataFromObj);
  fire(event::doorGetShop);
}

// Nothing is read from the reply; the purchase reaches the screens through the two events alone.
void dealDoorBuy() {
  Utility::showInfoWithKey("buy_ok");
  fire(event::doorBuy);
  fire(event::refreshRoleInfo);
}

}  // namespace

void addDoorReplies(ReplyTable& table) {
  // Code 1 has the same meaning for the three commands that share this wording.
  constexpr ReplyRoute::Wording closed{1, "door_not_open"};
  table.add(cmd::doorInit, dealDoorInit).warns({closed});
  // A refused fight fires the same event as an accepted one without a battle, so the waiting gate
  // is released either way.
  table.add(cmd::doorFight, dealDoorFight).warns({closed}).firesOnFailure(event::replayBattleFail);
  table.add(cmd::doorSkip, dealDoorSkip).warns({closed});
  table.add(cmd::doorMonsterInfo, dealDoorMonsterInfo);
  table.add(cmd::doorGetShop, dealDoorGetShop);
  table.add(cmd::doorBuy, dealDoorBuy)
      .warns({{8, "use_fullbag"}})
      .informs({{10, "manor_getreward_null"}, {12, "door_buy_listnull"}});
}
