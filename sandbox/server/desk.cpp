#include "sandbox/server/desk.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "sandbox/paths.h"
#include "sandbox/server/script/expander.h"
#include "sandbox/server/script/expression.h"
#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

constexpr int secondsPerDay = 24 * 60 * 60;
/// The game server keeps the time of its own zone, eight hours east of Greenwich, wherever the device is.
constexpr int serverZone = 8 * 60 * 60;
/// The kept value that names the day whose counts the role holds.
constexpr std::string_view countsDay = "countsDay";

constexpr std::array<std::string_view, 14> directives{"!set",   "!add",    "!keep",        "!give",   "!push",
                                                      "!rooms", "!silent", "!drop",        "!status", "!body",
                                                      "!stall", "!id",     "!novariables", "!short"};

std::filesystem::path answersFolderOf(const ServerOptions& options) {
  return options.answersFolder.empty() ? sourceFolder() / "sandbox/server/answers" : options.answersFolder;
}

sfs::Value withoutNulls(sfs::Value value) {
  dropNulls(value);
  return value;
}

/// Puts "ret" 0 in front, unless the answer has its own or strikes it out with null.
sfs::Object completed(const sfs::Value& answer, std::string_view command) {
  if (!answer.get<sfs::Object>()) reportFault(fmt::format("{}: the answer is no object", command));
  sfs::Object whole{{"ret", 0}};
  for (const auto& [key, value] : answer.getOr<sfs::Object>()) {
    if (key.starts_with('!') && std::ranges::count(directives, key) == 0) {
      reportFault(fmt::format("{}: \"{}\" means nothing", command, key));
    }
    whole.put(key, value);
  }
  return withoutNulls(std::move(whole)).getOr<sfs::Object>();
}

/// Follows "roleattr.hp" or "bag.0.id".
sfs::Value valueAt(const sfs::Object& root, std::string_view path) {
  auto takeStep = [&] {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
  };
  const sfs::Value* value = root.find(takeStep());
  while (value && !path.empty()) {
    const std::string_view step = takeStep();
    if (const auto* elements = value->get<sfs::Array>()) {
      std::size_t index = elements->size();
      std::from_chars(step.data(), step.data() + step.size(), index);
      value = index < elements->size() ? &(*elements)[index] : nullptr;
    } else {
      const auto* object = value->get<sfs::Object>();
      value = object ? object->find(step) : nullptr;
    }
  }
  return value ? *value : sfs::Value();
}

}  // namespace

/// What the names in an answer refer to.
struct Desk::Scope {
  const Request& request;
  Role& role;
  Roles& roles;
  sfs::Value absentParameter;
  /// The turn that each list of outcomes has had in this answer, by name, so that all of its reads agree.
  sfs::Object* turns = nullptr;
};

Desk::Desk(const ServerOptions& options)
    : roles(options.dataFolder, options.player != Player::New),
      facts{{"host", PracticeServer::host}, {"signingConstant", options.signingConstant}, {"zone", serverZone}},
      book_(AnswerBook::load(answersFolderOf(options))),
      // The server is made on the main thread; until its first answer, a day's counts are those of the day it starts.
      now_(static_cast<int>(engine::wallClock().now())) {
  // A remembered veteran keeps its own values, and gains the variables that the sample has been given since.
  Role role{.id = veteran::roleId, .serverId = veteran::serverId};
  if (book_.fragments.contains("veteran")) role.variables = expand("@veteran", 0).getOr<sfs::Object>();
  if (const Role* remembered = roles.find(role.id)) {
    for (const auto& [name, value] : remembered->variables) role.variables.put(name, value);
    role.kept = remembered->kept;
  }
  // The answers that differ for the servant read this.
  role.kept.put("servant", options.player == Player::Servant);
  roles.add(std::move(role));
}

Desk::Lock Desk::lockAtGameTime() {
  Lock taken = lock();
  now_ = static_cast<int>(engine::wallClock().now());
  return taken;
}

sfs::Object Desk::answer(const Request& request, int roleId) {
  if (auto queue = scripted_.find(request.command); queue != scripted_.end() && !queue->second.empty()) {
    const Scripted next = std::move(queue->second.front());
    queue->second.pop_front();
    return answerWith(next, request, roleId);
  }
  if (isBare && isGameCommand(request.command) && request.command != "sys.init") return {{"ret", 0}};
  Role nobody;
  return answerWithSample({request, roleOf(roles, roleId, nobody), roles});
}

sfs::Object Desk::answerWith(const Scripted& scripted, const Request& request, int roleId) {
  Role nobody;
  Role& role = roleOf(roles, roleId, nobody);
  const Scope scope{request, role, roles};
  sfs::Object answer =
      completed(scripted.isPattern ? expandIn(scope, scripted.answer) : scripted.answer, request.command);
  // What a test's answer gives goes into the bag, as a sample's does, so that the world holds what it was told.
  Exchange exchange{request.params, answer, role, roles, expanderIn(scope)};
  giveItems(exchange);
  return answer;
}

sfs::Object Desk::preview(const Request& request, int roleId, const sfs::Value& absentParameter) {
  Role nobody;
  roleOf(roles, roleId, nobody);  // so that its kept values are started once, not in every copy
  Roles copy = roles;
  return answerWithSample({request, roleOf(copy, roleId, nobody), copy, absentParameter});
}

sfs::Value Desk::expand(const sfs::Value& pattern, int roleId) {
  Role nobody;
  return withoutNulls(expandIn({{"a pattern"}, roleOf(roles, roleId, nobody), roles}, pattern));
}

sfs::Object Desk::applyChanges(const sfs::Object& answer, int roleId) {
  auto changed = answer.getOr<sfs::Object>("!set");
  if (Role* role = roles.find(roleId)) {
    for (const auto& [name, value] : changed) role->variables.put(name, value);
    for (const auto& [name, amount] : answer.getOr<sfs::Object>("!add")) {
      const sfs::Object terms{{"old", role->variables[name]}, {"amount", amount}};
      changed.put(name, *evaluate("old + amount", [&](std::string_view term) { return terms[term]; }));
      role->variables.put(name, changed[name]);
    }
    for (const auto& [name, value] : answer.getOr<sfs::Object>("!keep")) role->kept.put(name, value);
  }
  roles.save();
  return changed;
}

AnswerBook::Patterns Desk::samples() const {
  AnswerBook::Patterns all = book_.answers;
  for (const auto& [command, hook] : hooks_) all.try_emplace(command);
  return all;
}

void Desk::answerNext(std::string_view command, Scripted scripted) {
  scripted_[std::string(command)].push_back(std::move(scripted));
}

void Desk::release(std::string_view command) {
  held_.erase(std::string(command));
  released_.notify_all();
}

void Desk::releaseAll() {
  held_.clear();
  released_.notify_all();
}

void Desk::waitWhileHeld(Lock& lock, std::string_view command) {
  released_.wait(lock, [&] { return !isHeld(command); });
}

int Desk::startOfToday() const { return now_ - (now_ + facts.getOr("zone", 0)) % secondsPerDay; }

/// Also starts the kept values that the role does not have yet, and those of a day that is over.
Role& Desk::roleOf(Roles& among, int roleId, Role& nobody) {
  Role* role = among.find(roleId);
  if (!role) return nobody;
  for (const auto& [name, start] : book_.firstKept) {
    if (!role->kept.contains(name)) role->kept.put(name, withoutNulls(expandIn({{name}, *role, among}, start)));
  }
  // A day's counts start again at the day's first answer after midnight, also when the server was down at midnight.
  // The role's first day may start otherwise than the days after it ("firstDay"), as a spring that someone already
  // opened today.
  const int today = startOfToday();
  if (role->kept.getOr(countsDay, -1) != today) {
    const sfs::Object day{{"firstDay", !role->kept.contains(countsDay)}};
    for (const auto& [name, start] : book_.daily) {
      role->kept.put(name, withoutNulls(expandIn({{name, day}, *role, among}, start)));
    }
    role->kept.put(countsDay, today);
  }
  // Taking a turn then only changes a value, and so leaves a hook's hold on a kept list good.
  if (!role->kept.contains("turns")) role->kept.put("turns", sfs::Object());
  return *role;
}

sfs::Object Desk::answerWithSample(const Scope& outer) {
  sfs::Object turns;
  const Scope scope{outer.request, outer.role, outer.roles, outer.absentParameter, &turns};
  const std::string& command = scope.request.command;
  const auto sample = book_.answers.find(command);
  const auto hook = hooks_.find(command);
  const sfs::Object keptBefore = scope.role.kept;
  sfs::Object answer{{"ret", 0}};
  if (sample != book_.answers.end()) {
    answer = completed(expandIn(scope, sample->second), command);
  } else if (hook == hooks_.end() && isGameCommand(command)) {
    engine::logLine("The practice server has no answer to {}", command);
  }
  Exchange exchange{scope.request.params, answer, scope.role, scope.roles, expanderIn(scope)};
  if (hook != hooks_.end()) hook->second(exchange);
  giveItems(exchange);
  if (isGameCommand(command)) keepBooks(exchange, keptBefore);
  raiseLevels(exchange);
  return answer;
}

std::function<sfs::Value(const sfs::Value&, const sfs::Object&)> Desk::expanderIn(const Scope& scope) const {
  return [this, &scope](const sfs::Value& pattern, const sfs::Object& names) {
    Request named = scope.request;
    for (const auto& [name, value] : names) named.params.put(name, value);
    return withoutNulls(expandIn({named, scope.role, scope.roles, scope.absentParameter, scope.turns}, pattern));
  };
}

sfs::Value Desk::expandIn(const Scope& scope, const sfs::Value& pattern) const {
  sfs::Object ownTurns;
  sfs::Object& turns = scope.turns ? *scope.turns : ownTurns;
  auto lookUpHere = [&](std::string_view name) { return lookUp(scope, name); };
  auto takeTurn = [&](std::string_view name) {
    if (const sfs::Value* taken = turns.find(name)) return taken->getOr(0);
    auto counts = scope.role.kept.getOr<sfs::Object>("turns");
    const int turn = std::max(counts.getOr(name, 0), 0);
    counts.put(name, turn + 1);
    scope.role.kept.put("turns", std::move(counts));
    turns.put(name, turn);
    return turn;
  };
  return Expander(book_.fragments, fixedFragments_, lookUpHere, takeTurn, scope.request.command).expand(pattern);
}

sfs::Value Desk::lookUp(const Scope& scope, std::string_view name) const {
  if (name == "now") return now_;
  if (name == "today") return startOfToday();
  const std::string_view rest = name.substr(name.find('.') + 1);
  if (name.starts_with("me.")) return valueAt(scope.role.variables, rest);
  if (name.starts_with("kept.")) return valueAt(scope.role.kept, rest);
  if (name.starts_with("server.")) return valueAt(facts, rest);
  sfs::Value parameter = valueAt(scope.request.params, name);
  return parameter.isNull() ? scope.absentParameter : parameter;
}

bool isGameCommand(std::string_view command) { return !command.starts_with("zone.") && !command.starts_with("web."); }

sfs::Object replyOf(const sfs::Object& answer) {
  sfs::Object reply;
  for (const auto& [key, value] : answer) {
    if (!key.starts_with('!')) reply.put(key, value);
  }
  return reply;
}

std::vector<Desk::Request> pushesOf(const sfs::Object& answer) {
  std::vector<Desk::Request> pushes;
  for (const sfs::Value& group : answer.getOr("!push", sfs::Array{answer["!push"]})) {
    for (const auto& [command, params] : group.getOr<sfs::Object>()) {
      pushes.push_back({command, replyOf(completed(params, command))});
    }
  }
  return pushes;
}

}  // namespace sandbox
