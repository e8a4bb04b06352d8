/*
 * Keeps a model of the rooms, the users and our own memberships by applying the server's messages
 * one at a time. apply picks a handler by action; the handler changes the shared lists and answers
 * the events to pass on. Rooms and users are described by arrays read place by place, and
 * learnRoom and learnUser create or refresh the one object that stands for an id. Because that
 * object is shared, lists compare pointers, and an event keeps its room or user alive after the
 * model has dropped it.
 */
#include "platform/sfs/directory.h"

#include <algorithm>
#include <span>

#include "platform/engine/base/log.h"

namespace sfs {
namespace {

// Anything but an array counts as empty, so loops over a missing or mistyped list do nothing. The
// span borrows from the value, which must outlive it.
std::span<const Value> elementsOf(const Value& value) {
  const auto* array = value.get<Array>();
  return array ? *array : std::span<const Value>();
}

/// Rooms, users and variables travel as arrays in which each place has its meaning.
const Value& field(const Value& record, std::size_t place) {
  // Static, since a reference to it is handed out. A place past the end thus reads as null.
  static const Value absent;
  const auto fields = elementsOf(record);
  return place < fields.size() ? fields[place] : absent;
}

/// A null value deletes its variable. Answers the names.
std::vector<std::string> applyVariables(const Value& list, Object& variables) {
  std::vector<std::string> names;
  for (const Value& variable : elementsOf(list)) {
    const auto* name = field(variable, 0).get<std::string>();
    if (!name) continue;
    // Both ["hp", 4, null] and the shorter ["hp"] erase hp, since a missing place reads as null.
    if (const Value& value = field(variable, 2); value.isNull()) {
      variables.erase(*name);
    } else {
      variables.put(*name, value);
    }
    // Erased names are reported like stored ones, and a name listed twice is reported twice.
    names.push_back(*name);
  }
  return names;
}

std::string loginErrorMessage(int code, const Value& details) {
  const auto* texts = details.get<std::vector<std::string>>();
  // The details may come as a list of strings or as an array of values, which are different types
  // on the wire. Either way the first element is the detail.
  const std::string detail = texts && !texts->empty() ? texts->front() : field(details, 0).getOr<std::string>();
  // A code outside the enum matches no case and gets the general text at the end.
  switch (static_cast<LoginError>(code)) {
    case LoginError::UnknownZone: return fmt::format("Zone {} is unknown", detail);
    case LoginError::WrongPassword: return fmt::format("Wrong password for {}", detail);
    case LoginError::ServerText: return detail;
  }
  return fmt::format("Login error {}", code);
}

// Takes the parameters by mutable reference in order to move the inner object out rather than copy
// it. Without one the event's params stay empty.
Event extensionResponse(Object& params) {
  Event event{.type = EventType::ExtensionResponse, .cmd = params.getOr<std::string>("c")};
  if (params.get<Object>("p")) event.params = std::move(*params.find("p")->get<Object>());
  return event;
}

}  // namespace

std::vector<Event> Directory::apply(Message message) {
  // The message is apply's own copy, so handlers may move parts of it into their events.
  Object& params = message.params;
  switch (message.action) {
    case Action::CallExtension: {
      // push_back moves the event in; a braced list would copy it with all its parameters.
      Events events;
      events.push_back(extensionResponse(params));
      return events;
    }
    case Action::Login: return logIn(params);
    case Action::Logout: return logOut();
    case Action::JoinRoom: return join(params);
    case Action::RoomAdded: return addRoom(params);
    case Action::RoomLost: return removeRoom(params);
    case Action::Subscribe: return subscribe(params);
    case Action::Unsubscribe: return unsubscribe(params);
    case Action::UserEntered: return enter(params);
    // Either lookup may answer null, which leave takes as nothing to do.
    case Action::UserLeft: return leave(findRoom(params["r"]), findUser(params["u"]));
    case Action::UserLost: return loseUser(params);
    case Action::UserCount: return countUsers(params);
    case Action::RoomVariables: return updateRoomVariables(params);
    case Action::UserVariables: return updateUserVariables(params);
    case Action::BuddyVariables: return {{.type = EventType::BuddyVariablesUpdate, .data = std::move(params)}};
    default: engine::logLine("Skipped the game server's unknown action {}", static_cast<int>(message.action));
  }
  return {};
}

void Directory::leaveAllRooms() {
  rooms_.clear();
  joined_.clear();
  groups_.clear();
  // Comes after joined_ is emptied, as a user in any joined room would otherwise be kept.
  forgetStrangers();
}

std::vector<const Room*> Directory::rooms() const {
  std::vector<const Room*> list;
  // The pointers are borrowed. A later message may drop a room, so they should not be held across
  // apply.
  for (const RoomPointer& room : rooms_) list.push_back(room.get());
  return list;
}

Directory::Events Directory::logIn(const Object& params) {
  // A refusal must return before the reset below, so that a failed login leaves the model as it
  // was.
  if (params.contains("ec")) {
    const int code = params.getOr("ec", 0);
    return {{.type = EventType::LoginError, .errorCode = code, .errorMessage = loginErrorMessage(code, params["ep"])}};
  }
  *this = {};
  me_ =
      std::make_shared<User>(User{.id = params.getOr("id", 0), .name = params.getOr<std::string>("un"), .isMe = true});
  // The map shares the object with me_, so a room's user list that names our id refreshes me_ as
  // well. learnUser leaves isMe alone, so the mark survives.
  users_[me_->id] = me_;
  for (const Value& room : elementsOf(params["rl"])) learnRoom(room);
  return {{.type = EventType::Login,
           .zone = params.getOr<std::string>("zn"),
           .data = params.getOr<Object>("p"),
           .user = me_}};
}

Directory::Events Directory::logOut() {
  *this = {};
  return {{.type = EventType::Logout}};
}

Directory::Events Directory::join(const Object& params) {
  RoomPointer room = learnRoom(params["r"]);
  if (!room) return {};
  // The message brings the full list of users, so the old one is replaced and not added to.
  room->users.clear();
  for (const Value& description : elementsOf(params["ul"])) {
    if (UserPointer user = learnUser(description)) room->users.push_back(user);
  }
  // Overrides the count that learnRoom took from the description, so that it agrees with the list.
  room->userCount = static_cast<int>(room->users.size());
  // Joining a room again moves it to the back instead of listing it twice, since lastJoinedRoom
  // reads the back.
  std::erase(joined_, room);
  joined_.push_back(room);
  return {{.type = EventType::RoomJoin, .room = room}};
}

Directory::Events Directory::addRoom(const Object& params) {
  RoomPointer room = learnRoom(params["r"]);
  if (!room) return {};
  return {{.type = EventType::RoomAdd, .room = room}};
}

Directory::Events Directory::removeRoom(const Object& params) {
  RoomPointer room = findRoom(params["r"]);
  if (!room) return {};
  // The local pointer keeps the room alive for the event once both lists have let go of it.
  std::erase(rooms_, room);
  std::erase(joined_, room);
  forgetStrangers();
  return {{.type = EventType::RoomRemove, .room = room}};
}

Directory::Events Directory::subscribe(const Object& params) {
  const auto group = params.getOr<std::string>("g");
  if (!isSubscribed(group)) groups_.push_back(group);
  // These rooms join the list without RoomAdd events.
  for (const Value& room : elementsOf(params["rl"])) learnRoom(room);
  return {};
}

Directory::Events Directory::unsubscribe(const Object& params) {
  const auto group = params.getOr<std::string>("g");
  std::erase(groups_, group);
  // Rooms that we are in stay although their group goes. leave drops such a room once we have left
  // it.
  std::erase_if(rooms_, [&](const RoomPointer& room) { return room->group == group && !isJoined(room); });
  return {};
}

Directory::Events Directory::enter(const Object& params) {
  RoomPointer room = findRoom(params["r"]);
  // Only rooms that we are in have their users tracked. An unknown room is null, and null is never
  // in joined_, so it ends here too.
  UserPointer user = isJoined(room) ? learnUser(params["u"]) : nullptr;
  if (!user) return {};
  // The user may be in the list already from the join. The list then stays as it is, but the event
  // is still sent.
  if (std::ranges::count(room->users, user) == 0) room->users.push_back(user);
  room->userCount = static_cast<int>(room->users.size());
  return {{.type = EventType::UserEnterRoom, .user = user, .room = room}};
}

// The arguments are taken by value, so both objects outlive their removal from the lists below. A
// user who is not in the room yields no event.
Directory::Events Directory::leave(RoomPointer room, UserPointer user) {
  if (!room || !user || std::erase(room->users, user) == 0) return {};
  // Counted before the list is cleared: when we leave a room of five, its count says 4 although
  // its list ends up empty.
  room->userCount = static_cast<int>(room->users.size());
  if (user->isMe) {
    room->users.clear();
    std::erase(joined_, room);
    // A room whose group we do not follow was known only through our being in it.
    if (!isSubscribed(room->group)) std::erase(rooms_, room);
  }
  forgetStrangers();
  return {{.type = EventType::UserExitRoom, .user = user, .room = room}};
}

Directory::Events Directory::loseUser(const Object& params) {
  const UserPointer user = findUser(params["u"]);
  Events events;
  // Walks a copy, because leave erases from joined_ when the lost user is ourselves. There is one
  // exit event for each joined room that held the user.
  for (const RoomPointer& room : std::vector(joined_)) std::ranges::move(leave(room, user), std::back_inserter(events));
  return events;
}

Directory::Events Directory::countUsers(const Object& params) {
  RoomPointer room = findRoom(params["r"]);
  if (!room) return {};
  // A message without a count keeps the old one, but the event is sent all the same.
  room->userCount = params.getOr("uc", room->userCount);
  return {{.type = EventType::UserCountChange, .room = room}};
}

Directory::Events Directory::updateRoomVariables(const Object& params) {
  RoomPointer room = findRoom(params["r"]);
  if (!room) return {};
  return {{.type = EventType::RoomVariablesUpdate,
           .room = room,
           .changedVars = applyVariables(params["vl"], room->variables)}};
}

Directory::Events Directory::updateUserVariables(const Object& params) {
  UserPointer user = findUser(params["u"]);
  if (!user) return {};
  return {{.type = EventType::UserVariablesUpdate,
           .user = user,
           .changedVars = applyVariables(params["vl"], user->variables)}};
}

Directory::RoomPointer Directory::findRoom(const Value& id) const {
  auto found = std::ranges::find_if(rooms_, [&](const RoomPointer& room) { return id == room->id; });
  return found == rooms_.end() ? nullptr : *found;
}

Directory::UserPointer Directory::findUser(const Value& id) const {
  // Only an int can name a user; null or a number of another width finds nobody.
  auto found = id.get<int>() ? users_.find(*id.get<int>()) : users_.end();
  return found == users_.end() ? nullptr : found->second;
}

// A known room is refreshed in place, so the pointers in joined_ and in earlier events see the new
// fields. Its users are left alone. Fields that the description lacks fall back to defaults rather
// than keep their old values.
Directory::RoomPointer Directory::learnRoom(const Value& description) {
  const Value& id = field(description, 0);
  // Checked before anything is added, so that a description without an id leaves no blank room
  // behind.
  if (!id.get<int>()) return nullptr;
  RoomPointer room = findRoom(id);
  if (!room) room = rooms_.emplace_back(std::make_shared<Room>());
  room->id = *id.get<int>();
  room->name = field(description, 1).getOr<std::string>();
  room->group = field(description, 2).getOr<std::string>();
  room->isGame = field(description, 3).getOr(false);
  room->isHidden = field(description, 4).getOr(false);
  room->hasPassword = field(description, 5).getOr(false);
  room->userCount = field(description, 6).getOr(0);
  room->capacity = field(description, 7).getOr(0);
  // A room's description carries all its variables, so old ones are dropped first; those of users
  // are merged instead.
  room->variables = {};
  applyVariables(field(description, 8), room->variables);
  return room;
}

/// A room's list may give only some variables of a user that we know, ourselves above all, so they are merged.
Directory::UserPointer Directory::learnUser(const Value& description) {
  const int* id = field(description, 0).get<int>();
  if (!id) return nullptr;
  // Makes an empty entry for a new id, which the next line fills. References into a map stay valid
  // as it grows.
  UserPointer& user = users_[*id];
  if (!user) user = std::make_shared<User>();
  user->id = *id;
  user->name = field(description, 1).getOr<std::string>();
  user->privilege = field(description, 2).getOr(0);
  user->playerId = field(description, 3).getOr(0);
  applyVariables(field(description, 4), user->variables);
  return user;
}

bool Directory::isJoined(const RoomPointer& room) const { return std::ranges::count(joined_, room) > 0; }

bool Directory::isSubscribed(const std::string& group) const { return std::ranges::count(groups_, group) > 0; }

void Directory::forgetStrangers() {
  // Keeps ourselves and whoever is in at least one joined room. It goes by the present lists, so
  // callers must change joined_ and the rooms' users first.
  std::erase_if(users_, [&](const auto& entry) {
    auto holdsUser = [&](const RoomPointer& room) { return std::ranges::count(room->users, entry.second) > 0; };
    return entry.second != me_ && std::ranges::none_of(joined_, holdsUser);
  });
}

}  // namespace sfs
