#pragma once

#include <string>
#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"
#include "client/player/users.h"

/// A party that gathers to fight a boss.
struct GameRoom {
  int id = 0;
  std::string name;  ///< its owner's
  int userCount = 0;
  int maxUsers = 0;
  std::string leaderName;  ///< the room variable "lname": the league to which the room is limited, if any

  // Filled by `getLastJoinedRoom`.
  std::vector<UserBase> users;
  std::vector<int> teamPositions;  ///< user ids in fighting order

  Found<UserBase> getRoomUserById(int userId) const { return copyBy(users, &UserBase::id, userId); }
};

/// The boss rooms of this server and the cross-server ones, which share the list of rooms.
struct RoomsState : ModelState {
  static constexpr int noRoom = -1;

  std::vector<GameRoom> gameRooms;
  int minMembers = 0, maxMembers = 0;  ///< "min" and "max": the size of a party that may fight

  // The cross-server room that the player is in.
  int serverRoomId = noRoom;
  int serverRoomReqLevel = 0;
  bool serverRoomOwner = false;
  std::vector<UserBase> serverRoomUsers;  ///< in fighting order

  // The mercenaries on offer there.
  std::vector<LUser> serverRoomMercenaries;
  int serverRoomHirePrice = 0;
  bool serverRoomMercenaryStale = true;  ///< the offer must be drawn anew: at first, and after every level gained

  /// Rebuilds `gameRooms` from the rooms that the connection knows.
  void initRoomList();
  void clearRoomList() { gameRooms.clear(); }
  /// The listed room that the player joined last, with its members brought up to date.
  Found<GameRoom> getLastJoinedRoom();
  static bool isRoomOwner(const GameRoom& room);
  bool isServerRoomOwner() const { return serverRoomOwner; }
};

/// Lists anew the rooms that the connection knows, and answers the one that the player joined last with its members
/// brought up to date; none when he is in none of them.
Found<GameRoom> listConnectionRooms();
