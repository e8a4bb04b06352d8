/*
 * Maintains the list of cross-server rooms and the player's own room in the shared rooms state.
 * Pushes add, recount and delete listed rooms, and replies to the player's actions set or clear
 * the own room. The two are linked by serverRoomId, which is compared with the ids in pushes to
 * decide whether the member list must change too. A fight is stored first and replayed once its
 * rewards are final, which can take one more request and reply.
 */
#include "handlers/rooms/server_room_replies.h"

#include "client/client.h"
#include "client/lookup.h"
#include "client/player/player_queries.h"
#include "client/rooms/room_parsers.h"
#include "client/rooms/rooms.h"
#include "client/rooms/rooms_requests.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "handlers/rooms/room_refusals.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

GameRoom readRoom(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::name),
          .userCount = entry.integer(key::cur),
          .maxUsers = entry.integer(key::max)};
}

/// The listed room that a reply names in "rid"; null when it names none, or one that is not listed.
GameRoom* namedRoom(const Reply& reply) {
  return reply.has(key::rid) ? findBy(model().rooms.gameRooms, &GameRoom::id, reply.integer(key::rid)) : nullptr;
}

// Members, id and ownership are cleared together, so that no owner flag or member outlives the
// room. With the id at noRoom, later pushes about the old room are treated as news of a stranger's
// room.
void forgetOwnRoom() {
  RoomsState& rooms = model().rooms;
  rooms.serverRoomUsers.clear();
  rooms.serverRoomId = RoomsState::noRoom;
  rooms.serverRoomOwner = false;
}

// The list of rooms

void dealServerRoomSubscribe(const Reply& reply) {
  RoomsState& rooms = model().rooms;
  rooms.minMembers = reply.integer(key::min);
  rooms.maxMembers = reply.integer(key::max);
  rooms.gameRooms = reply.list(key::rooms, readRoom);
  // A fresh subscription starts outside any room, so what was known of an earlier one is dropped
  // along with the old list.
  forgetOwnRoom();
  fire(event::refreshServerRoomSubscirbe);
}

void dealServerRoomUnsubscribe() {
  model().rooms.clearRoomList();
  forgetOwnRoom();
}

/// A room has been made, and its owner is alone in it.
void dealReceiveServerRoomChange(const Reply& push) {
  RoomsState& rooms = model().rooms;
  GameRoom room = readRoom(push);
  room.userCount = 1;
  rooms.gameRooms.push_back(room);
  // This matches when dealServerRoomCreate has already stored the id. The push is not read for
  // members, so the list is built from the player's own variables, with the player as its single
  // entry.
  if (room.id == rooms.serverRoomId) {
    rooms.serverRoomUsers = {{.id = model().getMyIntVar(var::dbId),
                              .name = model().getMyStrVar(var::nickname),
                              .icon = model().getMyIntVar(var::icon)}};
    fire(event::refreshUserList);
  }
  fire(event::refreshRoomList);
}

void dealReceiveServerRoomUserChagne(const Reply& push) {
  // The count sent is the new total, not a difference: with "cur" at 3 the room shows 3, whatever
  // it showed before. A room that is not listed is passed over, but the list is refreshed all the
  // same.
  if (GameRoom* room = namedRoom(push)) push.update(key::cur, room->userCount);
  fire(event::refreshRoomList);
}

void dealReceiveServerRoomUserDelRoom(const Reply& push) {
  // The deleted room is named by "id" here, not by "rid" as in the pushes that go through
  // namedRoom.
  const int roomId = push.integer(key::id);
  removeBy(model().rooms.gameRooms, &GameRoom::id, roomId);
  // If the deleted room was the player's own, its members go as well, and the user list must be
  // redrawn in addition to the room list.
  if (roomId == model().rooms.serverRoomId) {
    forgetOwnRoom();
    fire(event::refreshUserList);
  }
  fire(event::refreshRoomList);
}

// The player's room

void dealServerRoomCreate(const Reply& reply) {
  // Stores the id and ownership but no members; those are filled in when the push about the new
  // room carries the same id.
  model().rooms.serverRoomId = reply.integer(key::id);
  model().rooms.serverRoomOwner = true;
  Utility::showInfoWithKey("room_create_ok");
}

// The server sends the complete list in its new order, so it replaces the old one and no positions
// are swapped here. dealServerRoomJoin relies on the same reading of "users".
void dealServerRoomExchangePos(const Reply& reply) {
  model().rooms.serverRoomUsers = reply.list(key::users, getRoomMemberFromObj);
  fire(event::refreshUserList);
}

void dealServerRoomJoin(const Reply& reply) {
  model().rooms.serverRoomId = reply.integer(key::rid);
  reply.update(key::level, model().rooms.serverRoomReqLevel);
  // Last, because it fires the refresh: the room id and required level are in place by the time
  // the screen reads them.
  dealServerRoomExchangePos(reply);
}

void dealServerRoomKick(const Reply& reply) {
  // The member list and the count in the room list are kept separately, so both are corrected. A
  // listed room with 3 users shows 2 after the kick. Either step is skipped if its key is missing.
  if (reply.has(key::uid)) removeBy(model().rooms.serverRoomUsers, &UserBase::id, reply.integer(key::uid));
  if (GameRoom* room = namedRoom(reply)) room->userCount = safeSubtract(room->userCount, 1);
  fire(event::refreshUserList);
  Utility::showInfoWithKey("room_kick_ok");
}

void dealServerRoomLeave(const Reply& reply) {
  if (reply.flag(key::unsub)) {
    RoomsRequests::sendServerRoomUnsubscribe();
  } else {
    Utility::showInfoWithKey("room_leave_ok");
  }
  // Runs in both cases: whether or not an unsubscribe was sent, the player is no longer in the
  // room.
  forgetOwnRoom();
  fire(event::refreshUserList);
}

void dealReceiveServerRoomUserLeave(const Reply& push) {
  const int userId = push.integer(key::id);
  removeBy(model().rooms.serverRoomUsers, &UserBase::id, userId);
  // When the one who left is the player, removing a single entry is not enough, so the whole room
  // is forgotten. When it is somebody else, the rest of the room stays.
  if (Utility::getIsMySelf(userId)) forgetOwnRoom();
  fire(event::refreshUserList);
}

// The fight. Unless "flag" says that the rewards are final, the server first has each member ask for their own.

void dealServerRoomFight(const Reply& reply) {
  // storeFight runs first in any case, and "flag" is looked at only if it succeeds. Without the
  // flag nothing is replayed yet; dealServerRoomUpdateReward does that later.
  if (storeFight(reply, fightRules::stage) && reply.flag(key::flag)) fire(event::replayBattle);
}

// Sends the map and room id straight back, so that the answer brings this member's own rewards.
void dealReceiveServerRoomCallUpdateReward(const Reply& push) {
  RoomsRequests::sendServerRoomUpdateReward(push.integer(key::map), push.integer(key::rid));
}

void dealServerRoomUpdateReward(const Reply& reply) {
  // The prizes must be in place before the replay starts, since the fight was stored earlier
  // without the final ones.
  updateBattlePrizeInfo(reply);
  fire(event::replayBattle);
}

}  // namespace
}  // namespace NetPort

void addServerRoomReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::srRoomType);
  roomRefusals::ofSubscribe(table.add(cmd::srSubscribe, dealServerRoomSubscribe));
  table.add(cmd::srUnsubscribe, dealServerRoomUnsubscribe);
  table.add(cmd::recRoomChange, dealReceiveServerRoomChange);
  table.add(cmd::recUserChange, dealReceiveServerRoomUserChagne);
  table.add(cmd::recDelRoom, dealReceiveServerRoomUserDelRoom);

  roomRefusals::ofCreate(table.add(cmd::srCreateRoom, dealServerRoomCreate));
  roomRefusals::ofJoin(table.add(cmd::srJoin, dealServerRoomJoin));
  table.add(cmd::srExcPos, dealServerRoomExchangePos);
  table.add(cmd::srKick, dealServerRoomKick);
  table.add(cmd::srLeave, dealServerRoomLeave);
  table.add(cmd::recUserLeave, dealReceiveServerRoomUserLeave);

  roomRefusals::ofFight(table.add(cmd::srFight, dealServerRoomFight));
  table.add(cmd::recCallUpDrew, dealReceiveServerRoomCallUpdateReward);
  table.add(cmd::srUpDrew, dealServerRoomUpdateReward);
}
