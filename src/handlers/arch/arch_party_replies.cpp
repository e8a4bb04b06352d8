/*
 * Stores the enemies, rescuers and party members that the replies list, and shows the details of a
 * single fighter. Each list reply replaces its stored list and then fires an event. Replies to a
 * change store nothing themselves: their handler sends the matching list request, whose reply goes
 * through the usual list handler.
 */
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/coast/team_slot_parsers.h"
#include "client/player/player_queries.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/arch/arch_rows.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace {

DefCoastTeamHeros readRescuer(const Reply& entry) {
  DefCoastTeamHeros rescuer = NetPort::getMonsterSlotFromObj(entry);
  rescuer.type = entry.integer(key::type);
  // For a rescuer pos is a mark and not a place: 1 when the use flag is set, 0 otherwise. For a
  // party member the same field holds the pos from the reply.
  rescuer.pos = entry.flag(key::use) ? 1 : 0;
  return rescuer;
}

/// The server does not tell the player who they are.
DefCoastTeamHeros ownSlot() {
  return {
      .uname = Utility::getCurName(), .uid = Utility::getSelfId(), .cid = itemId::ofCoatLook(Utility::getCurCoatId())};
}

DefCoastTeamHeros readPartyMember(const Reply& entry) {
  constexpr int thePlayer = 1;

  const int type = entry.integer(key::type);
  // Type 1 gets a slot built from local data, any other type one read from the entry. type and pos
  // are set afterwards from the entry for both, as ownSlot fills in neither.
  DefCoastTeamHeros member = type == thePlayer ? ownSlot() : NetPort::getMonsterSlotFromObj(entry);
  member.type = type;
  member.pos = entry.integer(key::pos);
  return member;
}

void dealArchMonsterList(const Reply& reply) {
  model().arch.archEnemies = reply.list(key::teams, NetPort::getMonsterSlotFromObj);
  fire(event::eventKeyArchEnemyListGot);
}

void dealArchEnemyDetail(const Reply& reply) {
  // Serves the monster and the rescuer command alike. The monster object is taken if the reply has
  // one, and the rescue object otherwise.
  const Reply fighter = reply.object(reply.has(key::monster) ? key::monster : key::rescue);
  NetPort::showFighter(NetPort::getBattleHeroFromObj(fighter, HeroKind::Player));
}

void dealArchGetRescue(const Reply& reply) {
  model().arch.archRescues = reply.list(key::teams, readRescuer);
  fire(event::eventKeyArchRescueListGot);
}

void dealArchUserTeam(const Reply& reply) {
  model().arch.archTeam = reply.list(key::teams, readPartyMember);
  fire(event::eventKeyArchTeamMemberGot);
}

}  // namespace

void addArchPartyReplies(ReplyTable& table) {
  addArchRow(table, cmd::archMonsterList, dealArchMonsterList);
  addArchRow(table, cmd::archMonsterInfo, dealArchEnemyDetail);
  addArchRow(table, cmd::archRescueInfo, dealArchEnemyDetail);

  // A reply to a change says nothing of its outcome, so the list is asked for again.
  addArchRow(table, cmd::archGetRescue, dealArchGetRescue);
  addArchRow(table, cmd::archRefRescue, ArchRequests::sendArchGetRescue);
  addArchRow(table, cmd::archUseRescue, ArchRequests::sendArchGetRescue);
  addArchRow(table, cmd::archUserTeam, dealArchUserTeam);
  addArchRow(table, cmd::archConfigTeam, ArchRequests::sendArchUserTeam);
  addArchRow(table, cmd::archFireRescue, ArchRequests::sendArchUserTeam);
}
