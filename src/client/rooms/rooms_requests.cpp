/*
 * Sends the commands for boss rooms, on this server and across servers. The local requests also
 * consult the connection and RoomsState, to avoid watching two groups or joining a room twice, and
 * the commands for a joined room carry no room id. The cross-server ones pass their arguments
 * straight on and name the room by id, except where a chapter is enough.
 */
#include "client/rooms/rooms_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/rooms/rooms.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "net/sfs_controller.h"
#include "platform/sfs/client.h"

bool RoomsRequests::checkRoomGroups() {
  const sfs::Client* connection = NetPort::getSmartFox();
  // Without a client nothing can be watched, so the answer is true, just as for an empty set of
  // groups.
  if (!connection || connection->roomGroups().empty()) return true;
  // This makes the check more than a question: a false answer also means that the unsubscription
  // has been sent.
  sendRoomUnsubscribe();
  return false;
}

void RoomsRequests::sendRoomSubscribe(int chapter) {
  // While a group is watched, a call for chapter 5 sends only the unsubscription, and the 5 is not
  // kept. The caller has to subscribe again afterwards.
  if (checkRoomGroups()) send(cmd::roomSubscribe, {{key::map, chapter}});
}

void RoomsRequests::sendRoomUnsubscribe() { send(cmd::roomUnsubscribe); }

void RoomsRequests::sendRoomCreate(int chapter, bool leagueOnly) {
  Middle::setFlurryEvent("atlasboss_create_room", "map", chapter, "limit", leagueOnly);
  send(cmd::roomCreateRoom, {{key::map, chapter}, {key::limit, leagueOnly}});
}

void RoomsRequests::sendRoomJoin(int index) {
  RoomsState& rooms = model().rooms;
  // The index is a position in the list as it stands now, so it must come from the same build of
  // gameRooms. An index for which no room is found ends the call before anything is reported or
  // sent.
  const GameRoom* target = findAt(rooms.gameRooms, index);
  if (!target) return;
  Middle::setFlurryEvent("atlasboss_join_room");
  // Also refreshes the joined room's members in the model. It changes that room in place and
  // leaves the list's length alone, so target stays valid.
  const auto current = rooms.getLastJoinedRoom();
  // The server gets the room's id, not its index: if place 1 holds room 42, rid is 42. When the
  // player is already in 42 nothing is sent, though the event has been reported.
  if (!current || current->id != target->id) send(cmd::roomJoin, {{key::rid, target->id}});
}

// The flag lets one command both leave the room and stop watching its group.
void RoomsRequests::sendRoomLeave(bool unsubscribes) {
  Middle::setFlurryEvent("atlasboss_leave_room");
  send(cmd::roomLeave, {{key::unsub, unsubscribes}});
}

void RoomsRequests::sendRoomKick(int uid) {
  Middle::setFlurryEvent("atlasboss_kick_user");
  send(cmd::roomKick, {{key::uid, uid}});
}

void RoomsRequests::sendRoomExchangePos(int uid1, int uid2) {
  Middle::setFlurryEvent("atlasboss_exchange_pos");
  send(cmd::roomExcPos, {{key::uid1, uid1}, {key::uid2, uid2}});
}

void RoomsRequests::sendRoomFight() {
  Middle::setFlurryEvent("atlasboss_fight");
  send(cmd::roomFight);
}

void RoomsRequests::sendServerRoomSubscribe(int chapter) { send(cmd::srSubscribe, {{key::map, chapter}}); }
void RoomsRequests::sendServerRoomUnsubscribe() { send(cmd::srUnsubscribe); }
void RoomsRequests::sendServerRoomType(int chapter) { send(cmd::srRoomType, {{key::map, chapter}}); }
void RoomsRequests::sendServerRoomCreate(int chapter) { send(cmd::srCreateRoom, {{key::map, chapter}}); }
// Takes the room's id itself, unlike sendRoomJoin, which takes a place in the list.
void RoomsRequests::sendServerRoomJoin(int roomId) { send(cmd::srJoin, {{key::rid, roomId}}); }

void RoomsRequests::sendServerRoomLeave(int roomId, bool unsubscribes) {
  send(cmd::srLeave, {{key::rid, roomId}, {key::unsub, unsubscribes}});
}

void RoomsRequests::sendServerRoomKick(int roomId, int uid) {
  send(cmd::srKick, {{key::rid, roomId}, {key::uid, uid}});
}

// The two ids name the players who swap places in the fighting order, not the positions.
void RoomsRequests::sendServerRoomExchangePos(int roomId, int uid1, int uid2) {
  send(cmd::srExcPos, {{key::rid, roomId}, {key::uid1, uid1}, {key::uid2, uid2}});
}

void RoomsRequests::sendServerRoomGetUserInfo(int roomId, int uid) {
  send(cmd::srGetUserInfo, {{key::rid, roomId}, {key::uid, uid}});
}

void RoomsRequests::sendServerRoomFight(int roomId) { send(cmd::srFight, {{key::rid, roomId}}); }

void RoomsRequests::sendServerRoomUpdateReward(int chapter, int roomId) {
  send(cmd::srUpDrew, {{key::map, chapter}, {key::rid, roomId}});
}
