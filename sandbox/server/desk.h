#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/hooks.h"
#include "sandbox/server/practice_server.h"
#include "sandbox/server/roles.h"
#include "sandbox/server/script/answer_book.h"

namespace sandbox {

/// Decides what any request is answered, be it a game command, a login or a web request, and notes what was asked.
/// The game server and the web service share it: every use needs the lock.
class Desk {
 public:
  using Lock = std::unique_lock<std::mutex>;

  struct Request {
    std::string command;
    sfs::Object params;
  };

  /// An answer that a test has set.
  struct Scripted {
    sfs::Value answer;
    bool isPattern = false;
  };

  explicit Desk(const ServerOptions& options);

  Lock lock() { return Lock(mutex_); }
  /// For the main thread, the only one that may read the game's clock. Answers go by the time of the last such lock.
  Lock lockAtGameTime();

  /// The test's next answer or else the sample, with "ret" and the "!" members. `roleId` 0 stands for nobody's role.
  sfs::Object answer(const Request& request, int roleId);
  /// The same of a given answer.
  sfs::Object answerWith(const Scripted& scripted, const Request& request, int roleId);
  /// The sample with its hook, tried on a copy of the roles.
  sfs::Object preview(const Request& request, int roleId, const sfs::Value& absentParameter = {});
  sfs::Value expand(const sfs::Value& pattern, int roleId);
  /// Carries out "!set", "!add" and "!keep", and answers the variables that they name.
  sfs::Object applyChanges(const sfs::Object& answer, int roleId);
  /// The commands that have a sample or a hook, with their pattern if any.
  AnswerBook::Patterns samples() const;

  void answerNext(std::string_view command, Scripted scripted);
  void hold(std::string_view command) { held_.emplace(command); }
  bool isHeld(std::string_view command) const { return held_.contains(command); }
  void release(std::string_view command);
  void releaseAll();
  void waitWhileHeld(Lock& lock, std::string_view command);

  Roles roles;
  std::vector<Request> received;
  /// Each game command answered, oldest first, until taken; only while somebody keeps the books.
  std::vector<PracticeServer::Answered> answered;
  bool notesAnswers = false;
  /// What answers know as "server.…".
  sfs::Object facts;
  bool isBare = false;
  /// The game clock's last midnight, in the server's zone.
  int startOfToday() const;

 private:
  struct Scope;

  Role& roleOf(Roles& among, int roleId, Role& nobody);
  sfs::Object answerWithSample(const Scope& scope);
  sfs::Value expandIn(const Scope& scope, const sfs::Value& pattern) const;
  /// Expands patterns of a hook or of the gifts, with names of their own that stand before the request's parameters.
  std::function<sfs::Value(const sfs::Value&, const sfs::Object&)> expanderIn(const Scope& scope) const;
  sfs::Value lookUp(const Scope& scope, std::string_view name) const;

  std::mutex mutex_;
  std::condition_variable released_;
  const AnswerBook book_;
  /// The fragments that expand alike whoever asks and whenever: see `Expander`.
  mutable AnswerBook::Patterns fixedFragments_;
  const Hooks hooks_ = allHooks();
  std::map<std::string, std::deque<Scripted>, std::less<>> scripted_;
  std::set<std::string, std::less<>> held_;
  int now_ = 0;
};

/// Whether a command is one of the game's own, rather than a name for a login, a handshake or a web request.
bool isGameCommand(std::string_view command);

/// An answer without its "!" members: what the client gets.
sfs::Object replyOf(const sfs::Object& answer);

/// The command and parameters of each push of an answer.
std::vector<Desk::Request> pushesOf(const sfs::Object& answer);

}  // namespace sandbox
