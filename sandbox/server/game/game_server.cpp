/*
 * Answers the messages of the game's connections: receive turns each one into a named command,
 * notes it and either parks it or passes it to handle, which picks handshake, login, logout or a
 * plain answer. The answers come from the shared desk, and play carries out their effects on the
 * line. A line has no seat until its handshake, and any other message before that closes it. Only
 * receive takes the desk's lock; the other methods use the same state without locking, so their
 * callers must hold it.
 */
#include "sandbox/server/game/game_server.h"

#include <fmt/format.h>
#include <utility>

#include <algorithm>
#include <charconv>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

using sfs::Action;

constexpr std::string_view gameLogin = "zone.game";

// Every zone but the two named counts as a game login; checkGameLogin decides later whether it
// exists.
std::string_view loginCommand(const sfs::Value& zone) {
  if (zone == "MasterServer") return "zone.master";
  return zone == "Register" ? "zone.register" : gameLogin;
}

/// Gives every message a command, by which it can be looked up, answered, held and dropped.
Desk::Request requestOf(const sfs::Message& message) {
  const sfs::Object& params = message.params;
  switch (message.action) {
    case Action::CallExtension: return {params.getOr<std::string>("c"), params.getOr<sfs::Object>("p")};
    case Action::Login: {
      // The password proof is not copied into the request; checkGameLogin reads it from the raw
      // message.
      auto login = params.getOr<sfs::Object>("p");
      login.put("zone", params["zn"]);
      login.put("user", params["un"]);
      return {std::string(loginCommand(params["zn"])), login};
    }
    case Action::Handshake: return {"zone.handshake", params};
    case Action::Logout: return {"zone.logout", params};
    case Action::ManualDisconnect: return {"zone.disconnect", params};
    case Action::JoinRoom: return {"zone.join", params};
    case Action::LeaveRoom: return {"zone.leave", params};
    case Action::Subscribe: return {"zone.subscribe", params};
    case Action::Unsubscribe: return {"zone.unsubscribe", params};
    case Action::AddBuddy: return {"zone.addbuddy", params};
    case Action::RemoveBuddy: return {"zone.removebuddy", params};
    default: return {"zone.unknown", params};
  }
}

/// Before a game login the veteran stands in, so that a test can ask without logging in.
int roleIdOf(const Line& line) { return line.seat && line.seat->roleId ? line.seat->roleId : veteran::roleId; }

// Text that does not start with a number gives 0, and what follows the digits is ignored: "12ab"
// gives 12.
int numberIn(const std::string& text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

sfs::Message extensionMessage(std::string_view command, const sfs::Object& params) {
  return {Action::CallExtension, {{"c", command}, {"p", params}}};
}

GameServer::GameServer(Desk& desk)
    : desk_(desk), switchboard_([this](const auto& line, const sfs::Message& message) { receive(line, message); }) {}

std::shared_ptr<Line> GameServer::playerLine() const {
  std::shared_ptr<Line> newest;
  for (const auto& line : switchboard_.openLines()) {
    // Must come before the comparison: an expired playerSeat_ locks to null and would equal a
    // missing seat.
    if (!line->seat) continue;
    if (line->seat == playerSeat_.lock()) return line;
    newest = line;
  }
  return newest;
}

// The client gets changed variables first, then room changes, the reply and the pushes, so a reply
// arrives after the values it goes with. An empty command leaves out the reply alone.
void GameServer::play(Line& line, std::string_view command, const sfs::Object& answer) {
  const int roleId = roleIdOf(line);
  // The values sent are final ones, not differences: "!add" of 50 to a variable at 200 sends 250.
  if (const sfs::Object changed = desk_.applyChanges(answer, roleId); !changed.empty()) {
    line.send({Action::UserVariables, {{"u", roleId}, {"vl", describeVariables(changed)}}});
  }
  changeRooms(line, answer.getOr<sfs::Array>("!rooms"));
  if (!command.empty() && !answer.contains("!silent")) line.send(extensionMessage(command, replyOf(answer)));
  for (const Desk::Request& push : pushesOf(answer)) line.send(extensionMessage(push.command, push.params));
}

void GameServer::resumeHeld() {
  // The list is emptied first, so that calls still held can go back onto it in their old order
  // during the loop.
  for (Call& call : std::exchange(held_, {})) {
    if (desk_.isHeld(call.request.command)) {
      held_.push_back(std::move(call));
    } else if (call.line->isOpen()) {
      handle(call);
    }
  }
}

void GameServer::dropConnections(bool allowResume) {
  // Only seats of the latest drop can be resumed. They are shared, so role and rooms outlive the
  // closed line.
  resumable_.clear();
  for (const auto& line : switchboard_.openLines()) {
    if (allowResume && line->seat) resumable_[line->seat->token] = line->seat;
    line->close();
  }
}

void GameServer::receive(const std::shared_ptr<Line>& line, const sfs::Message& message) {
  const Desk::Lock lock = desk_.lockAtGameTime();
  Call call{line, message, requestOf(message)};
  // Noted before the hold is checked, and resumeHeld goes straight to handle, so a held call is
  // noted once.
  desk_.received.push_back(call.request);
  if (desk_.isHeld(call.request.command)) return held_.push_back(std::move(call));
  handle(call);
}

void GameServer::handle(const Call& call) {
  Line& line = *call.line;
  if (call.message.action == Action::Handshake) return shakeHands(call);
  if (!line.seat || call.message.action == Action::ManualDisconnect) return line.close();
  if (call.message.action == Action::Login) return logIn(call);
  if (call.message.action == Action::Logout) return logOut(call);
  const int roleId = roleIdOf(line);
  const auto held = [&] {
    const Role* role = desk_.roles.find(roleId);
    return role ? heldItems(role->kept) : std::map<int, int>();
  };
  // Hooks move things while the answer is made.
  const bool notes = call.message.action == Action::CallExtension && desk_.notesAnswers;
  const auto kept = [&] {
    const Role* role = desk_.roles.find(roleId);
    return role ? role->kept : sfs::Object();
  };
  std::map<int, int> heldBefore = notes ? held() : std::map<int, int>();
  const sfs::Object keptBefore = notes ? kept() : sfs::Object();
  const auto answer = answerOrDrop(call, roleId);
  if (!answer) return;
  // Messages other than extension calls get no reply, but their variables, rooms and pushes are
  // still played.
  if (!notes) return play(line, call.message.action == Action::CallExtension ? call.request.command : "", *answer);
  const auto variables = [&] {
    const Role* role = desk_.roles.find(roleId);
    return role ? role->variables : sfs::Object();
  };
  // "!set" and "!add" take effect in play, so the variables are read here and again after it.
  PracticeServer::Answered answered{
      call.request.command, call.request.params,  answer->getOr("ret", 0), variables(), {},
      replyOf(*answer),     std::move(heldBefore)};
  play(line, call.request.command, *answer);
  answered.after = variables();
  answered.heldAfter = held();
  // Covers hooks as well as "!keep"; a turn taken or a day's counts started also makes it true.
  answered.keptChanged = !(kept() == keptBefore);
  if (const sfs::Value* pushes = answer->find("!push")) {
    answered.pushed = pushes->get<sfs::Object>() ? sfs::Array{*pushes} : pushes->getOr<sfs::Array>();
  }
  answered.day = desk_.startOfToday();
  desk_.answered.push_back(std::move(answered));
}

void GameServer::shakeHands(const Call& call) {
  const auto answer = answerOrDrop(call, 0);
  if (!answer) return;
  // Taking the seat out lets a token resume once; an unknown token gets a new seat.
  auto resumed = resumable_.extract(call.request.params.getOr<std::string>("rt"));
  call.line->seat = resumed ? resumed.mapped() : std::make_shared<Seat>(Seat{fmt::format("seat-{}", ++seatsMade_)});
  call.line->send({Action::Handshake,
                   {{"tk", call.line->seat->token},
                    {"ct", Line::compressAbove},
                    {"ms", answer->getOr("ms", static_cast<int>(sfs::largestPayload))}}});
}

void GameServer::logIn(const Call& call) {
  Line& line = *call.line;
  const sfs::Object& login = call.request.params;
  const bool isGame = call.request.command == gameLogin;
  const Role* role = isGame ? desk_.roles.find(numberIn(login.getOr<std::string>("user"))) : nullptr;
  // A refusal set beforehand is used up by the next login to any zone, and spares it the check.
  std::optional<Refusal> refusal = std::exchange(nextRefusal, std::nullopt);
  if (!refusal && isGame) refusal = checkGameLogin(call, role);
  // The line stays open and its seat unchanged, so the client can try again.
  if (refusal) return line.send({Action::Login, {{"ec", refusal->error}, {"ep", std::vector{refusal->text}}}});

  const int roleId = role ? role->id : 0;
  const auto answer = answerOrDrop(call, roleId);
  if (!answer) return;
  *line.seat = {line.seat->token, roleId};
  // "!id" changes only the id that the client is told; the seat keeps the role's own.
  const sfs::Value id = answer->contains("!id") ? (*answer)["!id"] : sfs::Value(roleId);
  line.send(
      {Action::Login,
       {{"zn", login["zone"]}, {"un", login["user"]}, {"id", id}, {"rl", sfs::Array()}, {"p", replyOf(*answer)}}});
  if (role && !answer->contains("!novariables")) {
    playerSeat_ = line.seat;
    playerRoleId_ = roleId;
    line.send({Action::UserVariables, {{"u", roleId}, {"vl", describeVariables(role->variables)}}});
  }
  play(line, "", *answer);
}

std::optional<GameServer::Refusal> GameServer::checkGameLogin(const Call& call, const Role* role) {
  const sfs::Object& login = call.request.params;
  if (std::ranges::count(desk_.expand("@gameZones", 0).getOr<sfs::Array>(), login["zone"]) == 0) {
    return Refusal{sfs::LoginError::UnknownZone, login.getOr<std::string>("zone")};
  }
  // The proof depends on the token from this seat's handshake. An unknown user gets the same
  // refusal as a wrong password.
  if (!role || call.message.params["pw"] != sfs::passwordProof(call.line->seat->token, role->password())) {
    return Refusal{sfs::LoginError::WrongPassword, login.getOr<std::string>("user")};
  }
  return std::nullopt;
}

// Only the token carries over, into the same seat object, so the line stays usable while role and
// rooms start afresh.
void GameServer::logOut(const Call& call) {
  if (!answerOrDrop(call, 0)) return;
  *call.line->seat = {call.line->seat->token};
  call.line->send({Action::Logout, {}});
}

void GameServer::changeRooms(Line& line, const sfs::Array& steps) {
  const Role* role = desk_.roles.find(roleIdOf(line));
  if (steps.empty() || !role) return;
  // Built after play has applied the answer's changes, so the room messages carry the new
  // variables.
  const sfs::Object me{{"id", role->id}, {"name", std::to_string(role->id)}, {"variables", role->variables}};
  for (const sfs::Value& step : steps) {
    for (const sfs::Message& message : line.seat->rooms.take(step.getOr<sfs::Object>(), me)) line.send(message);
  }
}

// Nothing means that the line is already closed and the caller must stop. The desk has made the
// answer by then, so a scripted one is used up, but "!set", "!add" and "!keep" are not applied.
std::optional<sfs::Object> GameServer::answerOrDrop(const Call& call, int roleId) {
  sfs::Object answer = desk_.answer(call.request, roleId);
  if (!answer.contains("!drop")) return answer;
  call.line->close();
  return std::nullopt;
}

}  // namespace sandbox
