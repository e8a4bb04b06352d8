/*
 * Mirrors the connection's rooms in RoomsState::gameRooms. The work has two stages: initRoomList
 * rebuilds the list with each room's outline, then getLastJoinedRoom fills in the members of the
 * one room the player joined last. The second stage searches the list made by the first, so
 * listConnectionRooms runs them in that order.
 */
#include "client/rooms/rooms.h"

#include <optional>

#include "client/client.h"
#include "core/constants/player_vars.h"
#include "net/reply.h"
#include "net/sfs_controller.h"
#include "platform/sfs/client.h"

namespace {

UserBase memberOf(const sfs::User& user) {
  const Reply variables(user.variables);
  // The id comes from the player's own variables, not from the connection's user object. A missing
  // nickname becomes the text "null".
  return {.id = variables.integer(var::dbId),
          .name = variables.text(var::nickname, "null"),
          .level = variables.integer(var::level),
          .icon = variables.integer(var::icon)};
}

}  // namespace

void RoomsState::initRoomList() {
  // Emptied before the connection is looked at, so without a client the list ends up empty instead
  // of stale.
  gameRooms.clear();
  const sfs::Client* connection = NetPort::getSmartFox();
  if (!connection) return;
  for (const sfs::Room* room : connection->roomList()) {
    gameRooms.push_back({.id = room->id,
                         .name = room->name,
                         .userCount = room->userCount,
                         .maxUsers = room->capacity,
                         .leaderName = Reply(room->variables).text(var::lName)});
  }
}

Found<GameRoom> RoomsState::getLastJoinedRoom() {
  const sfs::Client* connection = NetPort::getSmartFox();
  const sfs::Room* joined = connection ? connection->lastJoinedRoom() : nullptr;
  // A joined room that is not in gameRooms counts as none, for instance when the list was built
  // before the room appeared.
  GameRoom* room = joined ? findBy(gameRooms, &GameRoom::id, joined->id) : nullptr;
  if (!room) return std::nullopt;

  Reply(joined->variables).update(var::teamPos, room->teamPositions);
  // The room is refilled in place, so without this a second call would list every member twice.
  room->users.clear();
  for (const auto& user : joined->users) room->users.push_back(memberOf(*user));
  return *room;
}

// A room bears its owner's nickname, so comparing the names is enough.
bool RoomsState::isRoomOwner(const GameRoom& room) { return model().getMyStrVar(var::nickname) == room.name; }

Found<GameRoom> listConnectionRooms() {
  model().rooms.initRoomList();
  return model().rooms.getLastJoinedRoom();
}
