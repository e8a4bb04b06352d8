#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/event_bus.h"
#include "net/reply.h"

/// A reply whose "ret" is not 0.
struct Refusal {
  std::string_view command;
  int code;
  Reply reply;
};

/// A step of a table row: any callable that takes the `const Argument&`, or nothing.
template <class Argument>
class ReplyStep {
 public:
  template <std::invocable<const Argument&> Step>
    requires(!std::same_as<Step, ReplyStep>)
  ReplyStep(Step step) : step_(std::move(step)) {}

  template <std::invocable<> Step>
    requires(!std::invocable<Step, const Argument&>)
  ReplyStep(Step step) : step_([step = std::move(step)](const Argument&) { step(); }) {}

  void operator()(const Argument& argument) const { step_(argument); }

 private:
  std::function<void(const Argument&)> step_;
};

using ReplyHandler = ReplyStep<Reply>;
using RefusalHandler = ReplyStep<Refusal>;

/// What one command's reply does. In order: the `before` steps; then for "ret" 0 the handler and `fires`, and for any
/// other code its one message and the failure steps; then the `always` steps. Steps of a kind run as they were added.
class ReplyRoute {
 public:
  struct Wording {
    int code;
    std::string_view key;
  };
  /// A refusal's message by a word: its code, and the key in its file of words.
  struct Worded {
    int code;
    std::string key;
    std::string_view words;
  };

  /// Runs whatever the code is, before it is looked at: for a list that even a refusal empties.
  ReplyRoute& before(ReplyHandler step);
  /// Another step of the success path.
  ReplyRoute& then(ReplyHandler step);
  ReplyRoute& fires(const Event<>& event);
  template <class Payload, EventValue<Payload> Value>
  ReplyRoute& fires(const Event<Payload>& event, Value&& value) {
    return then(firing(event, std::forward<Value>(value)));
  }

  // The message of a refusal. A code without one gets the common warning.

  /// Warning boxes, by words of "warningWord.plist".
  ReplyRoute& warns(std::initializer_list<Wording> wordings);
  /// Banners, by words of "infoWord.plist".
  ReplyRoute& informs(std::initializer_list<Wording> wordings);
  ReplyRoute& onCode(int code, RefusalHandler message);
  /// In place of the common warning.
  ReplyRoute& otherwise(RefusalHandler message);
  /// A code without a message shows nothing.
  ReplyRoute& silent();

  ReplyRoute& afterFailure(RefusalHandler step);
  ReplyRoute& firesOnFailure(const Event<>& event);
  template <class Payload, EventValue<Payload> Value>
  ReplyRoute& firesOnFailure(const Event<Payload>& event, Value&& value) {
    return afterFailure(firing(event, std::forward<Value>(value)));
  }

  ReplyRoute& always(ReplyHandler step);
  ReplyRoute& firesAlways(const Event<>& event);
  template <class Payload, EventValue<Payload> Value>
  ReplyRoute& firesAlways(const Event<Payload>& event, Value&& value) {
    return always(firing(event, std::forward<Value>(value)));
  }

  /// For a push, or a reply that is taken as a success whatever its code.
  ReplyRoute& readsNoCode();
  /// Otherwise a reply without "ret" is a refusal with the code -1.
  ReplyRoute& succeedsWithoutCode();

  void run(std::string_view command, const Reply& reply) const;
  /// The messages of `warns` and `informs` that no later message for their code replaced, as they were added.
  const std::vector<Worded>& wordings() const { return wordings_; }

 private:
  template <class Payload, class Value>
  static auto firing(const Event<Payload>& event, Value&& value) {
    return [event, payload = Payload(std::forward<Value>(value))] { fire(event, payload); };
  }

  void refuse(const Refusal& refusal) const;
  ReplyRoute& says(std::initializer_list<Wording> wordings, std::string_view words, void (*show)(std::string_view));

  std::vector<ReplyHandler> before_;
  std::vector<ReplyHandler> success_;
  std::map<int, RefusalHandler> messages_;
  std::vector<Worded> wordings_;
  RefusalHandler otherwise_ = commonWarning;
  std::vector<RefusalHandler> failure_;
  std::vector<ReplyHandler> always_;
  bool readsCode_ = true;
  int absentCode_ = -1;

  static void commonWarning(const Refusal& refusal);
};

/// Every reply and push that the client understands. Each feature adds its own with an `add...Replies` function:
///
///     table.add(cmd::wellDraw, NetPort::dealWellDraw).warns({{8, "use_fullbag"}}).firesOnFailure(event::wellDry);
///     table.add(cmd::wellFill).fires(event::refreshWell);
///
/// Code 14, a lack of money, never reaches a row: the dispatcher answers it for all.
class ReplyTable {
 public:
  ReplyRoute& add(std::string_view command);
  ReplyRoute& add(std::string_view command, ReplyHandler handler) { return add(command).then(std::move(handler)); }
  /// The row for those commands of a module that have none of their own.
  ReplyRoute& addRestOf(std::string_view module);

  /// The command's own row, or else its module's; null without either.
  const ReplyRoute* find(std::string_view command) const;
  /// The commands that have a row of their own, sorted.
  std::vector<std::string> commands() const;
  /// The modules that have a row for the rest of their commands, sorted.
  std::vector<std::string> modules() const;

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Routes = std::unordered_map<std::string, ReplyRoute, TextHash, std::equal_to<>>;

  Routes commands_;
  Routes modules_;
};

ReplyTable& replyTable();

/// "equ" of "equ.buybag"; empty for a command without a point.
std::string_view moduleOf(std::string_view command);

namespace NetPort {

/// The warning for a code that has no words of its own.
void showCommonWarning(int code);

}  // namespace NetPort
