/*
 * Holds a row of steps for each command and runs it on the reply. The building calls return the
 * row itself, so they chain, and `run` later picks the success or the refusal path by the code
 * under `key::ret`. `ReplyTable::find` prefers a command's own row and falls back on the one its
 * module shares.
 */
#include "net/reply_table.h"

#include <algorithm>
#include <cassert>

#include "core/constants/keys/common.h"
#include "platform/engine/base/service.h"
#include "ui/prompt/prompts.h"

namespace {

template <class Argument>
void runAll(const std::vector<ReplyStep<Argument>>& steps, const Argument& argument) {
  for (const auto& step : steps) step(argument);
}

}  // namespace

ReplyRoute& ReplyRoute::before(ReplyHandler step) {
  before_.push_back(std::move(step));
  return *this;
}

ReplyRoute& ReplyRoute::then(ReplyHandler step) {
  success_.push_back(std::move(step));
  return *this;
}

ReplyRoute& ReplyRoute::fires(const Event<>& event) {
  return then([event] { fire(event); });
}

ReplyRoute& ReplyRoute::warns(std::initializer_list<Wording> wordings) {
  return says(wordings, "warningWord.plist", [](std::string_view key) { Utility::showWarningWithKey(key); });
}

ReplyRoute& ReplyRoute::informs(std::initializer_list<Wording> wordings) {
  return says(wordings, "infoWord.plist", Utility::showInfoWithKey);
}

// `words` is stored as a view, so it must outlive the row; both callers pass literals.
ReplyRoute& ReplyRoute::says(std::initializer_list<Wording> wordings, std::string_view words,
                             void (*show)(std::string_view)) {
  for (const Wording& wording : wordings) {
    // The key is copied into the step, which runs long after the caller's list is gone. `onCode`
    // must come before the `push_back`, since it erases the recorded wording for this code.
    onCode(wording.code, [show, key = std::string(wording.key)] { show(key); });
    wordings_.push_back({wording.code, std::string(wording.key), words});
  }
  return *this;
}

// The last message for a code wins. Its older wording goes too, so that `wordings` lists only what
// can still be shown.
ReplyRoute& ReplyRoute::onCode(int code, RefusalHandler message) {
  std::erase_if(wordings_, [code](const Worded& wording) { return wording.code == code; });
  messages_.insert_or_assign(code, std::move(message));
  return *this;
}

ReplyRoute& ReplyRoute::otherwise(RefusalHandler message) {
  otherwise_ = std::move(message);
  return *this;
}

// Replaces only the fall-back: codes with a message still show it, and the failure steps still
// run.
ReplyRoute& ReplyRoute::silent() {
  return otherwise([] {});
}

ReplyRoute& ReplyRoute::afterFailure(RefusalHandler step) {
  failure_.push_back(std::move(step));
  return *this;
}

ReplyRoute& ReplyRoute::firesOnFailure(const Event<>& event) {
  return afterFailure([event] { fire(event); });
}

ReplyRoute& ReplyRoute::always(ReplyHandler step) {
  always_.push_back(std::move(step));
  return *this;
}

ReplyRoute& ReplyRoute::firesAlways(const Event<>& event) {
  return always([event] { fire(event); });
}

ReplyRoute& ReplyRoute::readsNoCode() {
  readsCode_ = false;
  return *this;
}

// Covers a code of another type too, as `Reply::integer` gives the fall-back for both.
ReplyRoute& ReplyRoute::succeedsWithoutCode() {
  absentCode_ = 0;
  return *this;
}

void ReplyRoute::run(std::string_view command, const Reply& reply) const {
  runAll(before_, reply);
  // With `readsNoCode` the code is taken as 0, so the messages and failure steps of such a row do
  // not run.
  if (const int code = readsCode_ ? reply.integer(key::ret, absentCode_) : 0; code == 0) {
    runAll(success_, reply);
  } else {
    refuse({command, code, reply});
  }
  runAll(always_, reply);
}

void ReplyRoute::refuse(const Refusal& refusal) const {
  const auto message = messages_.find(refusal.code);
  (message != messages_.end() ? message->second : otherwise_)(refusal);
  runAll(failure_, refusal);
}

void ReplyRoute::commonWarning(const Refusal& refusal) { NetPort::showCommonWarning(refusal.code); }

// The reference stays good while more rows are added, because an `unordered_map` does not move its
// elements when it grows.
ReplyRoute& ReplyTable::add(std::string_view command) {
  assert(!commands_.contains(command) && "a command has one row");
  return commands_[std::string(command)];
}

// A second call for the same module gives the same row, and further steps join the earlier ones.
ReplyRoute& ReplyTable::addRestOf(std::string_view module) { return modules_[std::string(module)]; }

// A command without a point has the empty module name, so only a row added under that name would
// catch it.
const ReplyRoute* ReplyTable::find(std::string_view command) const {
  if (const auto own = commands_.find(command); own != commands_.end()) return &own->second;
  const auto shared = modules_.find(moduleOf(command));
  return shared != modules_.end() ? &shared->second : nullptr;
}

std::vector<std::string> ReplyTable::commands() const {
  std::vector<std::string> names;
  for (const auto& [command, route] : commands_) names.push_back(command);
  // The map has no fixed order; sorting makes the list the same from run to run.
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> ReplyTable::modules() const {
  std::vector<std::string> names;
  for (const auto& [module, route] : modules_) names.push_back(module);
  std::ranges::sort(names);
  return names;
}

ReplyTable& replyTable() { return engine::service<ReplyTable>(); }

std::string_view moduleOf(std::string_view command) {
  // Only the first point counts: "a.b.c" belongs to "a".
  const std::size_t point = command.find('.');
  return point == std::string_view::npos ? std::string_view() : command.substr(0, point);
}

void NetPort::showCommonWarning(int code) { Utility::showWarningWithKey("error0", code); }
