#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sfs/room.h"
#include "platform/sfs/value.h"

namespace sfs {

/// Each with the fields of `Event` that it fills.
enum class EventType {
  Connection,            ///< success
  ConnectionLost,        ///< reason. The one event of any loss, be it the transport's or the server's doing.
  ConnectionResume,      ///< nothing
  Login,                 ///< zone, user, data
  LoginError,            ///< errorCode, errorMessage
  Logout,                ///< nothing
  RoomAdd,               ///< room
  RoomRemove,            ///< room
  RoomJoin,              ///< room
  UserEnterRoom,         ///< room, user
  UserExitRoom,          ///< room, user
  UserCountChange,       ///< room
  RoomVariablesUpdate,   ///< room, changedVars
  UserVariablesUpdate,   ///< user, changedVars
  BuddyVariablesUpdate,  ///< data
  ExtensionResponse,     ///< cmd, params
};

struct Event {
  EventType type = EventType::Connection;
  bool success = false;
  /// "manual" after `Client::disconnect`; "idle", "kick" or "ban" when the server says so; otherwise "unknown".
  std::string reason;
  std::string zone;
  Object data;
  int errorCode = 0;
  std::string errorMessage;
  std::shared_ptr<const User> user;
  std::shared_ptr<const Room> room;
  /// Every variable that the update names, whether or not its value differs.
  std::vector<std::string> changedVars;
  std::string cmd;
  Object params;
};

}  // namespace sfs
