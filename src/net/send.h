#pragma once

#include <string_view>

#include "platform/sfs/value.h"

enum class RequestKind {
  /// A command of the game, with the parameters as they are.
  Extension = 1,
  Login = 2,
  AddBuddy = 3,     ///< "name"
  RemoveBuddy = 4,  ///< "name"
  Logout = 5,
  JoinRoom = 6,  ///< "rid"
  LeaveRoom = 7,
  SubscribeRoomGroup = 8,  ///< "map"
};

/// The commands of `RequestKind::Login`.
namespace loginTo {
inline constexpr std::string_view game = "game";
inline constexpr std::string_view registration = "register";
}  // namespace loginTo

namespace NetPort {

/// The one way out to the game server. With `showWait` the waiting overlay shows until the reply has been handled, and
/// with `breakTouch` it takes all touches. A command that finds no connection is dropped, and the player is offered to
/// reconnect.
void sendMessage(const sfs::Object& params, RequestKind kind, std::string_view command = {}, bool showWait = true,
                 bool breakTouch = true);

}  // namespace NetPort
