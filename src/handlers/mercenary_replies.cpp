/*
 * Keeps the three kinds of hired help in step with the server: companions who fight beside the
 * player, the line-up for team fights, and the members of a cross-server boss room. Each kind has
 * its own function that adds rows, and addMercenaryReplies calls all three. The handlers store
 * what a reply holds in model().mercenary or model().rooms and fire events for the views.
 * readOffer serves the offers of all three kinds, and readHire the slots of the first two.
 */
#include "handlers/mercenary_replies.h"

#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/mercenary/mercenary.h"
#include "client/mercenary/mercenary_parsers.h"
#include "client/rooms/room_parsers.h"
#include "client/rooms/rooms.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

// Offers come with a coat's item id, which is turned into the look that an icon needs.
LUser readOffer(const Reply& entry) {
  return {.id = entry.integer(key::mid),
          .icon = itemId::coatLookOf(entry.integer(key::cid)),
          .name = entry.text(key::mName),
          .level = entry.integer(key::lv)};
}

SystemMercenaryHire readHire(const Reply& slot) {
  return {.type = slot.integer(key::type), .id = slot.integer(key::id)};
}

// Friends and system mercenaries, who fight beside the player

void updateHiredFriends(const Reply& reply) {
  NetPort::updateMercenary(reply.object(key::info));
  fire(event::refreshMercenary);
}

// The reply is not read: the client flips its own switch between friends (0) and system
// mercenaries (1). From 0 it goes to 1 and shows "system_mercenary"; from 1 it goes back to 0 and
// shows "user_mercenary".
void dealBuddyChange() {
  const bool hadFriends = model().mercenary.merpos == 0;
  model().mercenary.merpos = hadFriends ? 1 : 0;
  Utility::showInfoWithKey(hadFriends ? "system_mercenary" : "user_mercenary");
  fire(event::changeMercenary);
}

/// False when the reply does not say who is hired.
bool readSystemMercenaryHire(const Reply& reply) {
  return reply.update(key::hire, model().mercenary.sysMercenaryInfo.hire, readHire);
}

// Stays silent when the reply names nobody, so views are not refreshed for an unchanged hire.
void updateSystemMercenaryHire(const Reply& reply) {
  if (!readSystemMercenaryHire(reply)) return;
  fire(event::refreshMercenary);
  fire(event::refreshBuddy);
}

// Hiring and firing also bring a new price, which is read even if the hire is absent. An exchange
// uses updateSystemMercenaryHire alone and leaves the price as it is.
void updateSystemMercenaryHireAndPrice(const Reply& reply) {
  updateSystemMercenaryHire(reply);
  model().mercenary.sysMercenaryInfo.gold = reply.integer(key::gold);
  fire(event::refreshSystemMercenaryPrice);
}

// Loads the whole offer: the list, who is hired, the number and the price. The list and the hire
// are each optional, and refreshBuddy is fired once even if both were sent.
void dealBuddySysInfo(const Reply& reply) {
  SystemMercenaryInfo& offer = model().mercenary.sysMercenaryInfo;
  const bool offered = reply.update(key::list, offer.list, readOffer);
  const bool hired = readSystemMercenaryHire(reply);
  if (hired) fire(event::refreshMercenary);
  if (offered || hired) fire(event::refreshBuddy);
  offer.num = reply.integer(key::num);
  offer.gold = reply.integer(key::gold);
  // Marks the offer as loaded. dealReceiveLevelUp sets it to true again, because the offer depends
  // on the player's level.
  offer.init = false;
  fire(event::refreshSystemMercenaryPrice);
}

void dealBuddyMerInfo(const Reply& reply) {
  NetPort::showFighter(BattleResults::getBattleHeroFromObj(reply.object(key::mer)));
}

void addCompanionRows(ReplyTable& table) {
  constexpr int nobodyToFire = 11;
  table.add(cmd::budMercenary, updateHiredFriends);
  table.add(cmd::budHire, updateHiredFriends)
      .warns({{5, "buddy_hire_level"}, {9, "buddy_hire_notapply"}, {11, "buddy_hire_invalid"}});
  // The empty handler gives this refusal an answer of its own that does nothing, as there was no
  // friend to dismiss.
  table.add(cmd::budFire, updateHiredFriends).onCode(nobodyToFire, [] {});
  table.add(cmd::budExchange, updateHiredFriends);

  table.add(cmd::budChange, dealBuddyChange);
  table.add(cmd::budSysInfo, dealBuddySysInfo);
  table.add(cmd::budSysHire, updateSystemMercenaryHireAndPrice);
  table.add(cmd::budSysFire, updateSystemMercenaryHireAndPrice);
  table.add(cmd::budSysExchange, updateSystemMercenaryHire);
  table.add(cmd::budMerInfo, dealBuddyMerInfo);
}

// The line-up for team fights

void dealTeamChange() {
  const bool hadOwnSets = model().mercenary.teampos == 1;
  model().mercenary.teampos = hadOwnSets ? 0 : 1;
  Utility::showInfoWithKey(hadOwnSets ? "team_mercenary" : "team_user");
  fire(event::teamChange);
}

// Fires its event even if the reply holds no hire, in contrast to updateSystemMercenaryHire.
void updateTeamMercenaryHire(const Reply& reply) {
  reply.update(key::hire, model().mercenary.teamInfo.hire, readHire);
  fire(event::hireTeamMercenary);
}

// The offers are stored and announced before the hire, so a view can have its list ready when
// hireTeamMercenary arrives.
void dealTeamSysInfo(const Reply& reply) {
  TeamInfo& team = model().mercenary.teamInfo;
  team.init = false;
  reply.update(key::list, team.list, readOffer);
  fire(event::refreshTeamMercenary);
  updateTeamMercenaryHire(reply);
}

// Shared by loading and exchanging, as both answer with the complete list of users.
void updateTeamUserList(const Reply& reply) {
  reply.update(key::list, model().mercenary.teamInfo.users);
  fire(event::hireTeamMercenary);
}

// Loading, equipping and unequipping each answer with a full list, so no single skill has to be
// added or removed here.
void updateTeamSkillList(const Reply& reply) {
  reply.update(key::list, model().mercenary.teamInfo.skills);
  fire(event::refreshEquedTeamSkill);
}

void addTeamRows(ReplyTable& table) {
  table.add(cmd::teamChange, dealTeamChange);
  table.add(cmd::teamSysInfo, dealTeamSysInfo);
  table.add(cmd::teamSysHire, updateTeamMercenaryHire);
  table.add(cmd::teamSysFire, updateTeamMercenaryHire);
  table.add(cmd::teamSysExchange, updateTeamMercenaryHire);
  table.add(cmd::teamUserInfo, updateTeamUserList);
  table.add(cmd::teamUserExchange, updateTeamUserList);
  table.add(cmd::teamSkillInfo, updateTeamSkillList);
  table.add(cmd::teamEquipSkill, updateTeamSkillList);
  table.add(cmd::teamUnequipSkill, updateTeamSkillList);
}

// Mercenaries who fill a cross-server boss room

void dealServerRoomMerInfo(const Reply& reply) {
  RoomsState& rooms = model().rooms;
  reply.update(key::list, rooms.serverRoomMercenaries, readOffer);
  rooms.serverRoomHirePrice = reply.integer(key::gold);
  // Set again by a level-up, as these offers also depend on the player's level.
  rooms.serverRoomMercenaryStale = false;
  fire(event::refreshMercenaryList);
}

// Hiring or firing changes the members and also which mercenaries can still be picked, so both
// lists are refreshed.
void announceRoomMembers() {
  fire(event::refreshUserList);
  fire(event::refreshMercenaryList);
}

// The reply holds the complete room, and the member list is replaced. Firing sends just the id of
// the one who left, which is why dealServerRoomFire edits the list in place.
void dealServerRoomHire(const Reply& reply) {
  model().rooms.serverRoomId = reply.integer(key::rid);
  model().rooms.serverRoomUsers = reply.list(key::users, NetPort::getRoomMemberFromObj);
  announceRoomMembers();
}

void dealServerRoomFire(const Reply& reply) {
  removeBy(model().rooms.serverRoomUsers, &UserBase::id, reply.integer(key::mid));
  announceRoomMembers();
}

void addServerRoomRows(ReplyTable& table) {
  table.add(cmd::srMerInfo, dealServerRoomMerInfo);
  table.add(cmd::srHire, dealServerRoomHire).informs({{8, "room_join_full"}});
  table.add(cmd::srFire, dealServerRoomFire);
}

}  // namespace

void addMercenaryReplies(ReplyTable& table) {
  addCompanionRows(table);
  addTeamRows(table);
  addServerRoomRows(table);
}
