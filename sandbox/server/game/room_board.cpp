/*
 * Plays the rooms of one login from scripted steps and works out what its client would be told.
 * take() picks one operation by the key a step holds. That operation changes the rooms, the
 * subscribed groups or the joined room and queues messages, which take() then hands over, leaving
 * the queue empty. Visibility depends on earlier steps: a room added before its group is
 * subscribed goes untold until the client subscribes or joins.
 */
#include "sandbox/server/game/room_board.h"

#include <fmt/format.h>
#include <utility>

#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

using sfs::Action;

// For a room whose description gives no capacity. The number is only told to the client; no step
// is turned away by it.
constexpr int usualCapacity = 3;

std::int8_t variableType(const sfs::Value& value) {
  if (value.isNull()) return 0;
  if (value.get<bool>()) return 1;
  if (value.get<int>()) return 2;
  if (value.get<double>()) return 3;
  if (value.get<std::string>()) return 4;
  return value.get<sfs::Object>() ? 5 : 6;
}

// Meaning goes by position, so the two zeros have to stay for the variables to remain fifth.
sfs::Array describeUser(const sfs::Object& user) {
  return {user.getOr("id", 0), user.getOr<std::string>("name"), 0, 0,
          describeVariables(user.getOr<sfs::Object>("variables"))};
}

}  // namespace

sfs::Array describeVariables(const sfs::Object& variables) {
  sfs::Array list;
  for (const auto& [name, value] : variables) list.push_back(sfs::Array{name, variableType(value), value});
  return list;
}

RoomBoard::Messages RoomBoard::take(const sfs::Object& step, const sfs::Object& me) {
  // An id without a room skips the change silently.
  auto withRoom = [&](int id, auto change) {
    if (auto found = rooms_.find(id); found != rooms_.end()) change(found->second);
  };
  const int roomId = step.getOr("room", joined_);
  // The first key that fits wins, so a step with both "add" and "join" only adds. Where get()
  // reads the key, the type must fit too: "join" with a string falls through and, with no other
  // key, is reported below.
  if (const auto* description = step.get<sfs::Object>("add")) {
    add(*description);
  } else if (step.contains("remove")) {
    withRoom(step.getOr("remove", joined_), [&](Room& room) { remove(room); });
  } else if (const auto* group = step.get<std::string>("subscribe")) {
    subscribe(*group);
  } else if (step.contains("unsubscribe")) {
    unsubscribe(step["unsubscribe"]);
  } else if (const int* id = step.get<int>("join")) {
    withRoom(*id, [&](Room& room) { join(room, me); });
  } else if (step.contains("leave")) {
    leave(me);
  } else if (const auto* user = step.get<sfs::Object>("enter")) {
    withRoom(roomId, [&](Room& room) { enter(room, *user); });
  } else if (const int* userId = step.get<int>("exit")) {
    withRoom(roomId, [&](Room& room) { exit(room, *userId); });
  } else if (step.contains("variables")) {
    withRoom(roomId, [&](Room& room) { setVariables(room, step); });
  } else if (!step.empty()) {
    reportFault(fmt::format("{} is no step of \"!rooms\"", sfs::describe(step)));
  }
  return std::exchange(told_, {});
}

void RoomBoard::add(const sfs::Object& description) {
  Room room{.id = description.getOr("id", 0),
            .name = description.getOr<std::string>("name"),
            .group = description.getOr<std::string>("group"),
            .capacity = description.getOr("capacity", usualCapacity),
            .variables = description.getOr<sfs::Object>("variables")};
  for (const sfs::Value& user : description.getOr<sfs::Array>("users")) room.users.push_back(user.getOr<sfs::Object>());
  if (isSeen(room)) told_.push_back({Action::RoomAdded, {{"r", describe(room)}}});
  const int id = room.id;
  // An id already in use gets the new room in place of the old, users included. joined_ stays as
  // it is.
  rooms_[id] = std::move(room);
}

void RoomBoard::remove(const Room& room) {
  const int id = room.id;
  // Asked before joined_ is reset, because a joined room of an unsubscribed group is seen only
  // through joined_. The id is a copy, as erasing destroys the room that the parameter refers to.
  if (isSeen(room)) told_.push_back({Action::RoomLost, {{"r", id}}});
  if (joined_ == id) joined_ = noRoom;
  rooms_.erase(id);
}

void RoomBoard::subscribe(const std::string& group) {
  groups_.insert(group);
  sfs::Array list;
  for (const auto& [id, room] : rooms_) {
    if (room.group == group) list.push_back(describe(room));
  }
  told_.push_back({Action::Subscribe, {{"g", group}, {"rl", list}}});
}

/// Anything but a name stands for every group.
void RoomBoard::unsubscribe(const sfs::Value& group) {
  // Loops over a copy, since erasing from the set being walked would invalidate the iterator.
  for (const std::string& subscribed : std::set(groups_)) {
    // A name is compared as it is; anything else falls back to the subscribed group and so
    // matches. With "a" and "b" subscribed, "b" drops one and null drops both.
    if (group.getOr(subscribed) != subscribed) continue;
    groups_.erase(subscribed);
    told_.push_back({Action::Unsubscribe, {{"g", subscribed}, {"rl", sfs::Array()}}});
  }
}

void RoomBoard::join(Room& room, const sfs::Object& me) {
  // Leaving first means that joining the same room again does not list the player twice. The
  // player is then added before the room is described, so two others make a count of 3.
  leave(me);
  joined_ = room.id;
  room.users.push_back(me);
  sfs::Array users;
  for (const sfs::Object& user : room.users) users.push_back(describeUser(user));
  told_.push_back({Action::JoinRoom, {{"r", describe(room)}, {"ul", users}}});
}

void RoomBoard::enter(Room& room, const sfs::Object& user) {
  room.users.push_back(user);
  if (room.id == joined_) told_.push_back({Action::UserEntered, {{"r", room.id}, {"u", describeUser(user)}}});
  tellCount(room);
}

void RoomBoard::exit(Room& room, int userId) {
  // An id that is not in the room tells nothing, not even a count.
  if (std::erase_if(room.users, [&](const sfs::Object& user) { return user["id"] == userId; }) == 0) return;
  if (room.id == joined_) told_.push_back({Action::UserLeft, {{"r", room.id}, {"u", userId}}});
  tellCount(room);
}

void RoomBoard::leave(const sfs::Object& me) {
  // Relies on joined_ being noRoom or a key of rooms_, which remove() upholds; at() throws
  // otherwise. joined_ is reset only afterwards, so that the client is told of its own exit.
  if (joined_ != noRoom) exit(rooms_.at(joined_), me.getOr("id", 0));
  joined_ = noRoom;
}

/// Those of the room, or of the user in it that the step names.
void RoomBoard::setVariables(Room& room, const sfs::Object& step) {
  const auto changed = step.getOr<sfs::Object>("variables");
  if (!step.contains("user")) {
    for (const auto& [name, value] : changed) room.variables.put(name, value);
    if (isSeen(room)) told_.push_back({Action::RoomVariables, {{"r", room.id}, {"vl", describeVariables(changed)}}});
    return;
  }
  for (sfs::Object& user : room.users) {
    if (user["id"] != step["user"]) continue;
    // This is a copy, so it has to be put back. The message carries just the changed variables,
    // not the merged set.
    auto variables = user.getOr<sfs::Object>("variables");
    for (const auto& [name, value] : changed) variables.put(name, value);
    user.put("variables", std::move(variables));
    told_.push_back({Action::UserVariables, {{"u", user["id"]}, {"vl", describeVariables(changed)}}});
  }
}

void RoomBoard::tellCount(const Room& room) {
  // Being joined is not enough here: in a room of an unsubscribed group the client hears who
  // enters, but gets no count.
  if (!groups_.contains(room.group)) return;
  told_.push_back({Action::UserCount, {{"r", room.id}, {"uc", static_cast<int>(room.users.size())}}});
}

sfs::Array RoomBoard::describe(const Room& room) {
  constexpr bool isGame = true, isHidden = false, hasPassword = false;
  const int userCount = static_cast<int>(room.users.size());
  return {room.id,   room.name,     room.group,
          isGame,    isHidden,      hasPassword,
          userCount, room.capacity, describeVariables(room.variables)};
}

}  // namespace sandbox
