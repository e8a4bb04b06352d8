/*
 * Lets a test run and steer the practice server: read what was asked, script what is answered, and
 * speak or cause trouble unasked. The work is done by one Parts, which holds the desk with the
 * shared state, and the game server and web service that are built on it. Calls that touch the
 * desk take its lock first. JSON text becomes a pattern through patternOf and is then handed to
 * the desk. Pushes, raw bytes and kicks find the player's line through tellPlayer.
 */
#include "sandbox/server/practice_server.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/base/log.h"
#include "sandbox/server/desk.h"
#include "sandbox/server/game/game_server.h"
#include "sandbox/server/script/json.h"
#include "sandbox/server/web/web_service.h"
#include "sandbox/server/web/zip.h"

namespace sandbox {
namespace {

// A fault is reported together with the whole text, and an empty object stands in, so that the
// callers have a value to go on with.
sfs::Value patternOf(std::string_view json) {
  auto parsed = parseJson(json);
  if (const auto* error = std::get_if<JsonError>(&parsed)) {
    reportFault(fmt::format("{}: {}", json, error->what));
    return sfs::Object();
  }
  return std::get<sfs::Value>(std::move(parsed));
}

/// One request for each case of an answer that chooses by a request parameter; otherwise one without parameters.
std::vector<sfs::Object> requestsCovering(const sfs::Value& pattern) {
  const auto choice = pattern.getOr<sfs::Object>();
  const auto parameter = choice.getOr<std::string>("?");
  auto isLetter = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  // Only a bare name can be filled from a request. Without "?", or with an expression such as
  // "kept.floor", one request without parameters has to do.
  if (parameter.empty() || !std::ranges::all_of(parameter, isLetter)) return {sfs::Object()};

  std::vector<sfs::Object> requests;
  for (const auto& [label, answer] : choice) {
    if (label == "?") continue;
    // A label that reads as JSON gives its typed value, so "3" is sent as the number 3, while
    // "sword" does not parse and is sent as text. The label "*" goes out as text too, and so
    // reaches its own case.
    const auto parsed = parseJson(label);
    const auto* literal = std::get_if<sfs::Value>(&parsed);
    requests.push_back({{parameter, literal ? *literal : sfs::Value(label)}});
  }
  return requests;
}

}  // namespace

struct PracticeServer::Parts {
  explicit Parts(const ServerOptions& options) : desk(options) {
    const Desk::Lock lock = desk.lock();
    // The body runs after all members are built, so the game server's port is known by now.
    desk.facts.put("port", game.switchboard().port());
  }

  /// Calls `say` with the line of the player, under the lock.
  template <class Say>
  void tellPlayer(Say say) {
    // `say` runs while the lock is held, so it may use the desk directly. Without a player's line
    // it is not called at all: the message is lost, not kept for a later login.
    const Desk::Lock lock = desk.lockAtGameTime();
    if (const std::shared_ptr<Line> line = game.playerLine()) return say(*line);
    engine::logLine("The practice server has nobody to tell");
  }

  void playPattern(std::string_view command, const sfs::Value& pattern) {
    tellPlayer([&](Line& line) {
      // The pattern is answered for the current player's role, as if the command had come without
      // parameters.
      game.play(line, command, desk.answerWith({pattern, true}, {std::string(command)}, game.playerRoleId()));
    });
  }

  // The desk stands first because the other two take a reference to it as they are built; it is
  // also destroyed last.
  Desk desk;
  GameServer game{desk};
  WebService web{desk};
};

PracticeServer::PracticeServer(ServerOptions options) : parts_(std::make_unique<Parts>(options)) {}
// Defaulted here, where Parts is complete: the header only declares it, and a unique_ptr cannot
// delete an incomplete type.
PracticeServer::~PracticeServer() = default;

int PracticeServer::gamePort() const { return parts_->game.switchboard().port(); }
int PracticeServer::webPort() const { return parts_->web.port(); }

std::uint64_t PracticeServer::progress() const { return parts_->web.progress(); }
void PracticeServer::serve() { parts_->game.switchboard().serve(); }
bool PracticeServer::settle() { return parts_->game.switchboard().settle(); }

std::vector<sfs::Object> PracticeServer::received(std::string_view command) const {
  const Desk::Lock lock = parts_->desk.lock();
  // The parameters are copied under the lock, so the result stays as it is when more requests
  // arrive.
  std::vector<sfs::Object> found;
  for (const Desk::Request& request : parts_->desk.received) {
    if (request.command == command) found.push_back(request.params);
  }
  return found;
}

std::vector<std::string> PracticeServer::receivedCommands() const {
  const Desk::Lock lock = parts_->desk.lock();
  std::vector<std::string> commands;
  for (const Desk::Request& request : parts_->desk.received) commands.push_back(request.command);
  return commands;
}

std::size_t PracticeServer::receivedCount() const {
  const Desk::Lock lock = parts_->desk.lock();
  return parts_->desk.received.size();
}

void PracticeServer::forgetReceived() {
  const Desk::Lock lock = parts_->desk.lock();
  parts_->desk.received.clear();
}

std::vector<PracticeServer::Answered> PracticeServer::takeAnswered() {
  const Desk::Lock lock = parts_->desk.lock();
  // The first call switches the noting on, so it has to come before the requests of interest. The
  // exchange empties the list under the same lock, so each noted answer is handed out once.
  parts_->desk.notesAnswers = true;
  return std::exchange(parts_->desk.answered, {});
}

int PracticeServer::today() const {
  const Desk::Lock lock = parts_->desk.lockAtGameTime();
  return parts_->desk.startOfToday();
}

int PracticeServer::connectionCount() const { return static_cast<int>(parts_->game.switchboard().openLines().size()); }

void PracticeServer::answerNext(std::string_view command, sfs::Object answer) {
  const Desk::Lock lock = parts_->desk.lock();
  // The object goes in without the flag that answerNextWithJson sets for a pattern in the language
  // of the answer files.
  parts_->desk.answerNext(command, {std::move(answer)});
}

void PracticeServer::answerNextWithJson(std::string_view command, std::string_view json) {
  const Desk::Lock lock = parts_->desk.lock();
  parts_->desk.answerNext(command, {patternOf(json), true});
}

void PracticeServer::refuseNextLogin(sfs::LoginError error, std::string_view text) {
  // There is one slot and no queue: a second call before the next login replaces the first.
  parts_->game.nextRefusal = {error, std::string(text)};
}

void PracticeServer::answerBarely(bool barely) {
  const Desk::Lock lock = parts_->desk.lock();
  parts_->desk.isBare = barely;
}

void PracticeServer::hold(std::string_view command) {
  const Desk::Lock lock = parts_->desk.lock();
  parts_->desk.hold(command);
}

void PracticeServer::release(std::string_view command) {
  const Desk::Lock lock = parts_->desk.lockAtGameTime();
  // The hold is lifted before the game server goes back to the requests that waited, and both
  // happen under one lock.
  parts_->desk.release(command);
  parts_->game.resumeHeld();
}

void PracticeServer::push(std::string_view command, const sfs::Object& params) {
  parts_->tellPlayer([&](Line& line) { line.send(extensionMessage(command, params)); });
}

void PracticeServer::pushJson(std::string_view command, std::string_view json) {
  parts_->playPattern(command, patternOf(json));
}

void PracticeServer::pushSample(std::string_view command) {
  Parts& parts = *parts_;
  parts.tellPlayer([&](Line& line) {
    parts.game.play(line, command, parts.desk.answer({std::string(command)}, parts.game.playerRoleId()));
  });
}

void PracticeServer::setVariables(const sfs::Object& variables) {
  const Desk::Lock lock = parts_->desk.lock();
  const sfs::Object change{{"!set", variables}};
  // A player on a line with a role has the change played to them, under an empty command.
  // Otherwise it is applied to the role alone and nothing is played, which is how a test prepares
  // a login.
  if (const std::shared_ptr<Line> line = parts_->game.playerLine(); line && line->seat->roleId) {
    parts_->game.play(*line, "", change);
  } else {
    parts_->desk.applyChanges(change, parts_->game.playerRoleId());
  }
}

sfs::Value PracticeServer::variable(std::string_view name) const {
  const Desk::Lock lock = parts_->desk.lock();
  // The role is looked up and read under one lock. When the player's role does not exist, the
  // answer is null, not a fault.
  const Role* role = parts_->desk.roles.find(parts_->game.playerRoleId());
  return role ? role->variables[name] : sfs::Value();
}

sfs::Value PracticeServer::kept(std::string_view name) const {
  const Desk::Lock lock = parts_->desk.lock();
  const Role* role = parts_->desk.roles.find(parts_->game.playerRoleId());
  return role ? role->kept[name] : sfs::Value();
}

void PracticeServer::setKept(const sfs::Object& kept) {
  const Desk::Lock lock = parts_->desk.lock();
  parts_->desk.applyChanges({{"!keep", kept}}, parts_->game.playerRoleId());
}

void PracticeServer::changeRooms(std::string_view json) {
  // The list is wrapped as an answer that holds nothing but "!rooms", under an empty command.
  // Without a player's line it changes nothing.
  parts_->playPattern("", sfs::Object{{"!rooms", patternOf(json)}});
}

void PracticeServer::sendRaw(const sfs::Bytes& bytes) {
  parts_->tellPlayer([&](Line& line) { line.write(bytes); });
}

void PracticeServer::dropConnections(bool allowResume) { parts_->game.dropConnections(allowResume); }
// This is a scripted answer like any other, so it waits behind those already queued for the
// command.
void PracticeServer::dropOnNext(std::string_view command) { answerNext(command, {{"!drop", true}}); }

void PracticeServer::kick(sfs::DisconnectReason reason) {
  parts_->tellPlayer([&](Line& line) {
    // The reason has to go out first, since a closed line carries nothing more.
    line.send({sfs::Action::DisconnectedByServer, {{"dr", reason}}});
    line.close();
  });
}

void PracticeServer::setReachable(bool reachable) { parts_->game.switchboard().isReachable = reachable; }

std::vector<SampleAnswer> PracticeServer::sampleAnswers() const {
  constexpr int anyParameter = 1;
  Desk& desk = parts_->desk;
  const Desk::Lock lock = desk.lockAtGameTime();
  std::vector<SampleAnswer> samples;
  for (const auto& [command, pattern] : desk.samples()) {
    if (!isGameCommand(command)) continue;
    for (const sfs::Object& request : requestsCovering(pattern)) {
      // The veteran's role is used here whoever is logged in, while sampleAnswer takes the current
      // player's.
      const sfs::Object answer = desk.preview({command, request}, veteran::roleId, anyParameter);
      // A "!silent" answer gives no reply, but its pushes are still collected. A choice of three
      // cases that each reply and push once gives six samples.
      if (!answer.contains("!silent")) samples.push_back({command, replyOf(answer)});
      for (const Desk::Request& push : pushesOf(answer)) samples.push_back({push.command, push.params});
    }
  }
  return samples;
}

sfs::Object PracticeServer::sampleAnswer(std::string_view command, const sfs::Object& request) const {
  const Desk::Lock lock = parts_->desk.lockAtGameTime();
  return replyOf(parts_->desk.preview({std::string(command), request}, parts_->game.playerRoleId()));
}

sfs::Value PracticeServer::expand(std::string_view json) const {
  const Desk::Lock lock = parts_->desk.lockAtGameTime();
  return parts_->desk.expand(patternOf(json), parts_->game.playerRoleId());
}

void PracticeServer::publishUpdate(std::string_view version, const std::map<std::string, std::string>& files) {
  const Desk::Lock lock = parts_->desk.lock();
  // A version published twice keeps only the later files.
  parts_->web.packages[std::string(version)] = zipOf(files);
}

}  // namespace sandbox
