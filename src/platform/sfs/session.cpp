/*
 * Runs one connection as a state machine: `phase_` goes from Idle through Connecting to Connected,
 * to Resuming and back when the link drops, and to Idle at the end. Requests go out through
 * `write`, while arrivals, time-outs and losses are dealt with inside `processEvents`, which must
 * be called again and again for anything to progress. Listeners run in the midst of that and may
 * connect or disconnect, so the phase is changed before an event is delivered, and the loop over
 * arrivals checks afterwards whether its link still stands.
 */
#include "platform/sfs/session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "platform/sfs/client.h"

namespace sfs {
namespace {

constexpr double secondsBetweenResumeAttempts = 1;

double now() { return engine::wallClock().preciseNow(); }

/// A device clock that is put back must not stretch a time-out.
double secondsSince(double start) { return std::abs(now() - start); }

const char* reasonName(int code) {
  switch (static_cast<DisconnectReason>(code)) {
    case DisconnectReason::Idle: return "idle";
    case DisconnectReason::Kick: return "kick";
    case DisconnectReason::Ban: return "ban";
  }
  return "unknown";
}

}  // namespace

void Session::connect(std::string_view toHost, int toPort) {
  if (phase_ != Phase::Idle) return;
  host = toHost;
  port = toPort;
  enter(Phase::Connecting);
  openLink();
}

void Session::disconnect() {
  if (phase_ == Phase::Idle) return;
  // The farewell goes first, since entering Idle closes the link, which still writes what it was
  // given. The event waits for `processEvents`, so no listener runs inside this call.
  if (phase_ == Phase::Connected) write({Action::ManualDisconnect, {}});
  enter(Phase::Idle);
  ++manualLosses_;
}

void Session::abandon() {
  listeners.clear();
  enter(Phase::Idle);
}

void Session::send(Message message) {
  if (phase_ == Phase::Connected) write(message);
  if (phase_ == Phase::Resuming) awaitingResume_.push_back(std::move(message));
}

void Session::processEvents() {
  if (std::exchange(isProcessing_, true)) return;
  // The count is taken out first: a disconnect by a listener here raises it anew, and that loss is
  // heard on the next call.
  for (int losses = std::exchange(manualLosses_, 0); losses > 0; --losses) {
    directory_.leaveAllRooms();
    deliver({.type = EventType::ConnectionLost, .reason = "manual"});
  }
  if (manualLosses_ == 0 && std::exchange(isLoginUnsent_, false)) lose("unknown");
  // A loss that a listener has just caused must be heard before anything of the next connection.
  if (manualLosses_ == 0) processArrivals();
  if (manualLosses_ == 0) checkTime();
  isProcessing_ = false;
}

void Session::enter(Phase phase) {
  phase_ = phase;
  isLoginUnsent_ = false;
  if (phase == Phase::Idle) {
    closeLink();
    awaitingResume_.clear();
  } else {
    // Set once for the whole of Resuming, so repeated attempts share one time limit.
    phaseStart_ = now();
  }
}

void Session::openLink() {
  link_.emplace(host, port);
  linkStart_ = now();
  limits_ = {};
  Object hello{{"api", "1.0"}, {"cl", "C++"}};
  if (phase_ == Phase::Resuming) hello.put("rt", token_);
  write({Action::Handshake, std::move(hello)});
}

void Session::closeLink() {
  link_.reset();
  isBehind_ = false;
  // A count rather than a look at `link_`, because a listener may disconnect and connect again,
  // after which `link_` is set but is another link.
  ++closedLinks_;
}

void Session::write(const Message& message) {
  if (!link_) return;
  std::optional<Bytes> frame = encodeFrame(message, limits_);
  if (frame) return link_->send(std::move(*frame));
  engine::logLine("Dropped a request that is too large for the game server");
  // Without its login the session cannot go on. Listeners hear of it inside `processEvents`, as of any loss.
  if (message.action == Action::Login) isLoginUnsent_ = true;
}

void Session::processArrivals() {
  if (!link_) return;
  const int closedBefore = closedLinks_;
  Link::Arrivals arrivals = link_->take(Client::mostMessagesPerCall);
  isBehind_ = arrivals.isPartial;
  for (Message& message : arrivals.messages) {
    handle(std::move(message));
    if (closedLinks_ != closedBefore) return;
  }
  if (arrivals.state != Link::State::Open) handleEnd(arrivals.state);
}

void Session::handle(Message message) {
  if (!message.isWellAddressed()) {
    return engine::logLine("Skipped the game server's unknown action {} of controller {}",
                           static_cast<int>(message.action), static_cast<int>(message.controller));
  }
  if (phase_ != Phase::Connected) {
    if (message.action == Action::Handshake) finishHandshake(message.params);
    return;
  }
  if (message.action == Action::DisconnectedByServer) return lose(reasonName(message.params.getOr("dr", -1)));
  if (message.action == Action::Login && !message.params.contains("ec") && !message.params.get<int>("id")) {
    engine::logLine("The game server's login names no user");
    return lose("unknown");
  }
  for (const Event& event : directory_.apply(std::move(message))) deliver(event);
}

void Session::finishHandshake(const Object& params) {
  const bool isResume = phase_ == Phase::Resuming;
  const auto* token = params.get<std::string>("tk");
  // A resumed session must come back under the token that was asked for; a missing or different
  // one ends it.
  if (isResume && (!token || *token != token_)) return lose("unknown");
  if (!token) return failToConnect();

  token_ = *token;
  // 0 is a valid threshold here, hence the fallback of -1, whereas the largest size must be
  // positive and is capped at our own limit.
  if (const int size = params.getOr("ct", -1); size >= 0) limits_.compressAbove = size;
  if (const int size = params.getOr("ms", 0); size > 0) limits_.largest = std::min<std::size_t>(size, largestPayload);
  // Comes before the writes below: it clears `isLoginUnsent_`, which one of them may set.
  enter(Phase::Connected);
  if (isResume) {
    for (const Message& message : std::exchange(awaitingResume_, {})) write(message);
    deliver({.type = EventType::ConnectionResume});
  } else {
    directory_ = {};
    deliver({.type = EventType::Connection, .success = true});
  }
}

void Session::handleEnd(Link::State state) {
  if (phase_ == Phase::Connecting) return failToConnect();
  if (state == Link::State::Broken || reconnectionSeconds <= 0) return lose("unknown");
  // A link that drops in Connected is replaced at once. One that drops in Resuming leaves `link_`
  // empty, and `checkTime` opens the next.
  closeLink();
  if (phase_ == Phase::Connected) {
    enter(Phase::Resuming);
    openLink();
  }
}

void Session::checkTime() {
  if (phase_ == Phase::Connecting && secondsSince(phaseStart_) >= Client::connectTimeoutSeconds) return failToConnect();
  if (phase_ != Phase::Resuming) return;
  if (secondsSince(phaseStart_) >= reconnectionSeconds) return lose("unknown");
  // Measured from the opening of the last link: one that fails after 0.3 seconds is followed by
  // another 0.7 seconds later at the earliest.
  if (!link_ && secondsSince(linkStart_) >= secondsBetweenResumeAttempts) openLink();
}

void Session::failToConnect() {
  enter(Phase::Idle);
  deliver({.type = EventType::Connection, .success = false});
}

void Session::lose(std::string reason) {
  enter(Phase::Idle);
  directory_.leaveAllRooms();
  deliver({.type = EventType::ConnectionLost, .reason = std::move(reason)});
}

/// A listener may add and remove listeners, so each is looked up afresh and called through a copy.
void Session::deliver(const Event& event) {
  // The count is read anew each turn, so a listener that calls `abandon` ends the loop.
  for (std::size_t turn = 0; turn < listeners.count(event.type); ++turn) {
    const auto listener = std::next(listeners.lower_bound(event.type), static_cast<std::ptrdiff_t>(turn))->second;
    listener(event);
  }
}

}  // namespace sfs
