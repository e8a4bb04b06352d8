#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sfs/event.h"
#include "platform/sfs/protocol.h"

namespace sfs {

/// The users and rooms that the client knows of, kept in step with the server's messages.
class Directory {
 public:
  /// Applies one message of a session and answers the events that tell of it. What names an unknown room or user
  /// changes nothing.
  std::vector<Event> apply(Message message);
  /// Forgets everybody but ourselves.
  void leaveAllRooms();

  const User* mySelf() const { return me_.get(); }
  const Room* lastJoinedRoom() const { return joined_.empty() ? nullptr : joined_.back().get(); }
  std::vector<const Room*> rooms() const;
  const std::vector<std::string>& groups() const { return groups_; }

 private:
  using Events = std::vector<Event>;
  using RoomPointer = std::shared_ptr<Room>;
  using UserPointer = std::shared_ptr<User>;

  Events logIn(const Object& params);
  Events logOut();
  Events join(const Object& params);
  Events addRoom(const Object& params);
  Events removeRoom(const Object& params);
  Events subscribe(const Object& params);
  Events unsubscribe(const Object& params);
  Events enter(const Object& params);
  Events leave(RoomPointer room, UserPointer user);
  Events loseUser(const Object& params);
  Events countUsers(const Object& params);
  Events updateRoomVariables(const Object& params);
  Events updateUserVariables(const Object& params);

  RoomPointer findRoom(const Value& id) const;
  UserPointer findUser(const Value& id) const;
  RoomPointer learnRoom(const Value& description);
  UserPointer learnUser(const Value& description);
  bool isJoined(const RoomPointer& room) const;
  bool isSubscribed(const std::string& group) const;
  void forgetStrangers();

  UserPointer me_;
  std::map<int, UserPointer> users_;
  std::vector<RoomPointer> rooms_;
  std::vector<RoomPointer> joined_;
  std::vector<std::string> groups_;
};

}  // namespace sfs
