#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sfs/value.h"

namespace sfs {

/// Somebody who is logged in to the zone. A variable holds a bool, an int, a double, a text, an object or an array:
/// `user.variables.getOr("gold", 0)`.
struct User {
  int id = 0;
  std::string name;
  int privilege = 0;
  int playerId = 0;
  bool isMe = false;
  Object variables;
};

struct Room {
  int id = 0;
  std::string name;
  std::string group;
  bool isGame = false;
  bool isHidden = false;
  bool hasPassword = false;
  int userCount = 0;
  int capacity = 0;
  Object variables;
  /// In the order in which they came. Known only while we are in the room ourselves.
  std::vector<std::shared_ptr<const User>> users;
};

}  // namespace sfs
