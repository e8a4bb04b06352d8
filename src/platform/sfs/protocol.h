#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sfs/value.h"

/// The numbers that both ends of the connection agree on. docs/wire-format.md has the parameters of each action.
namespace sfs {

enum class Controller : std::int8_t { System = 0, Extension = 1 };

enum class Action : std::int16_t {
  Handshake = 0,
  Login = 1,
  Logout = 2,
  JoinRoom = 4,
  RoomAdded = 6,
  RoomVariables = 11,
  UserVariables = 12,
  CallExtension = 13,  ///< the only one of the extension controller
  LeaveRoom = 14,
  Subscribe = 15,
  Unsubscribe = 16,
  ManualDisconnect = 26,
  AddBuddy = 201,
  RemoveBuddy = 203,
  BuddyVariables = 204,
  UserEntered = 1000,
  UserCount = 1001,
  UserLost = 1002,
  RoomLost = 1003,
  UserLeft = 1004,
  DisconnectedByServer = 1005,
};

enum class LoginError { UnknownZone = 1, WrongPassword = 3, ServerText = 28 };

enum class DisconnectReason { Idle = 0, Kick = 1, Ban = 2 };

/// What one frame carries.
struct Message {
  Message() = default;
  Message(Action action, Object params);

  /// Whether the action belongs to the controller that it came with.
  bool isWellAddressed() const;

  Controller controller = Controller::System;
  Action action = Action::Handshake;
  Object params;
};

/// In lower-case hexadecimal.
std::string md5Hex(std::string_view text);
/// Sets up what `md5Hex` needs, which the crypto library loads on first use in a good part of a frame: the socket
/// thread does it as it starts, well before the first login. Safe on any thread; later calls cost nothing.
void readyDigest();

/// What a login sends in place of the password. An empty password stays empty.
std::string passwordProof(std::string_view token, std::string_view password);

}  // namespace sfs
