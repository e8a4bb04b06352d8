#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sfs/protocol.h"

namespace sandbox {

/// Variables as the wire has them.
sfs::Array describeVariables(const sfs::Object& variables);

/// The rooms of one login, with the make-believe players in them. It tells its client what that would get to see.
class RoomBoard {
 public:
  using Messages = std::vector<sfs::Message>;

  /// Takes one step of "!rooms" for the player `me`, given as any other user is: {"id", "name", "variables"}.
  Messages take(const sfs::Object& step, const sfs::Object& me);

 private:
  struct Room {
    int id = 0;
    std::string name;
    std::string group;
    int capacity = 0;
    sfs::Object variables;
    std::vector<sfs::Object> users;
  };

  void add(const sfs::Object& description);
  void remove(const Room& room);
  void subscribe(const std::string& group);
  void unsubscribe(const sfs::Value& group);
  void join(Room& room, const sfs::Object& me);
  void enter(Room& room, const sfs::Object& user);
  void exit(Room& room, int userId);
  void leave(const sfs::Object& me);
  void setVariables(Room& room, const sfs::Object& step);
  void tellCount(const Room& room);
  bool isSeen(const Room& room) const { return room.id == joined_ || groups_.contains(room.group); }
  static sfs::Array describe(const Room& room);

  static constexpr int noRoom = -1;
  std::map<int, Room> rooms_;
  std::set<std::string> groups_;
  int joined_ = noRoom;
  Messages told_;
};

}  // namespace sandbox
