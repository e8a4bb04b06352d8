#pragma once

#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sfs/protocol.h"
#include "platform/sfs/value.h"

namespace sandbox {

/// Who signs in: somebody without a role yet, or the owner of the sample role that has seen everything; or that
/// owner on a server that still runs the older arena, where another player keeps the role as a slave.
enum class Player { New, Veteran, Servant };

struct ServerOptions {
  Player player = Player::Veteran;
  /// Where accounts, roles and their variables are remembered. Empty: nowhere.
  std::filesystem::path dataFolder;
  /// Empty: sandbox/server/answers.
  std::filesystem::path answersFolder;
  /// The one that the game signs a request to delete a role with.
  std::string signingConstant;
};

/// The veteran's way in, for whoever skips the login web service.
namespace veteran {
constexpr int roleId = 1001;
constexpr int serverId = 1;
constexpr std::string_view zone = "Game1";
constexpr std::string_view userName = "1001";
constexpr std::string_view password = "role-1001";
}  // namespace veteran

struct SampleAnswer {
  std::string command;
  sfs::Object reply;
};

template <class T>
concept JsonText = std::convertible_to<const T&, std::string_view>;

/// The game server, the login web service and the update endpoint, on free ports of the loopback address.
/// sandbox/server/README.md tells how answers are written, and names the commands that stand for logins and web
/// requests.
///
/// The game server has no thread: it works inside `serve` or `settle`, one of which the host calls every frame. The web
/// service answers by itself. A fault in an answer file or in JSON text is a `reportMissing`, so it fails the test.
class PracticeServer {
 public:
  static constexpr std::string_view host = "127.0.0.1";

  explicit PracticeServer(ServerOptions options = {});
  ~PracticeServer();

  int gamePort() const;
  int webPort() const;

  /// Answers what has arrived, without waiting.
  void serve();
  /// Serves until nothing is on the wire: every request is answered or held, and every answer lies in its client's
  /// queue. Answers whether anything has moved since the last call; if not, it has cost a comparison.
  bool settle();
  /// Grows whenever the web service, which answers on threads of its own, takes a request or sends a reply or part of
  /// one. The game server's traffic shows on the game's sockets.
  std::uint64_t progress() const;

  // What was asked
  /// The parameters of each request of one command, oldest first.
  std::vector<sfs::Object> received(std::string_view command) const;
  /// The commands of all requests, oldest first.
  std::vector<std::string> receivedCommands() const;
  std::size_t receivedCount() const;
  void forgetReceived();

  /// A game command as it was answered, with the player's variables, and the items that the player holds, on either
  /// side of the answer.
  struct Answered {
    std::string command;
    sfs::Object params;
    int ret = 0;
    sfs::Object before;
    sfs::Object after;
    sfs::Object reply;
    /// How many of each, carried or worn, by id.
    std::map<int, int> heldBefore;
    std::map<int, int> heldAfter;
    /// Whether it changed what the server keeps for the role: a limit counted, a day remembered, a turn taken.
    bool keptChanged = false;
    /// What it pushed after the reply, in order: each `{command: params}`.
    sfs::Array pushed = {};
    /// The game day that it was answered on, by its midnight: a day's counts start again then.
    int day = 0;
  };
  /// What was answered since the last call, oldest first, from the first call on. Answers that a test pushes unasked
  /// are not among them.
  std::vector<Answered> takeAnswered();
  /// The game day now, by its midnight, as `Answered` tells it.
  int today() const;
  int connectionCount() const;

  // What is answered
  /// Stands for the sample answer and its hook, once; several queue up. "ret" is 0 unless given.
  void answerNext(std::string_view command, sfs::Object answer);
  /// The same in the language of the answer files: `R"({"list": ["@sword"], "!add": {"gold": -5}})"`.
  void answerNext(std::string_view command, const JsonText auto& json) { answerNextWithJson(command, json); }
  void refuseNextLogin(sfs::LoginError error, std::string_view text = {});
  /// From now on, whatever follows the login and its "sys.init" gets "ret" 0 and nothing else.
  void answerBarely(bool barely = true);
  /// Requests of the command are received, but wait for `release`.
  void hold(std::string_view command);
  void release(std::string_view command);

  // What the server says unasked, to the player who logged in last
  /// Sends exactly these parameters.
  void push(std::string_view command, const sfs::Object& params);
  /// Plays an answer as if it had been asked for.
  void push(std::string_view command, const JsonText auto& json) { pushJson(command, json); }
  void pushSample(std::string_view command);
  /// Before a login it changes what the veteran will log in with.
  void setVariables(const sfs::Object& variables);
  sfs::Value variable(std::string_view name) const;
  /// What the server keeps for the player's role beside its variables, as the "bag"; null when nothing is kept under
  /// that name. `setKept` puts such values back, unseen by the client until an answer reads them.
  sfs::Value kept(std::string_view name) const;
  void setKept(const sfs::Object& kept);
  /// A JSON list of the steps that "!rooms" takes.
  void changeRooms(std::string_view json);
  /// Bytes as they stand, for frames that no sound server would send.
  void sendRaw(const sfs::Bytes& bytes);

  // Trouble
  /// Closes every connection. A client that comes back may resume its session only if that is allowed.
  void dropConnections(bool allowResume = false);
  /// The next request of the command is met by dropping its connection.
  void dropOnNext(std::string_view command);
  void kick(sfs::DisconnectReason reason = sfs::DisconnectReason::Kick);
  /// While false, new connections to the game server are closed at once.
  void setReachable(bool reachable);

  // Samples
  /// The veteran's reply to every game command that has a sample, one for each case of a choice, and every push.
  std::vector<SampleAnswer> sampleAnswers() const;
  /// The reply that the sample and its hook would give now, for a test to alter.
  sfs::Object sampleAnswer(std::string_view command, const sfs::Object& request = {}) const;
  /// Any JSON text in the language of the answer files: `expand(R"({"@": "sword", "pos": 3})")`.
  sfs::Value expand(std::string_view json) const;

  // Resource updates
  /// Adds the package that brings a later version: a zip of these files, by name. A name ending in "/" is a folder.
  void publishUpdate(std::string_view version, const std::map<std::string, std::string>& files);

 private:
  void answerNextWithJson(std::string_view command, std::string_view json);
  void pushJson(std::string_view command, std::string_view json);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
