#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sfs/directory.h"
#include "platform/sfs/frame.h"
#include "platform/sfs/link.h"

namespace sfs {

/// The life of a connection behind a `Client`: connecting, the handshake, resuming after a drop, and the loss. It is
/// apart from the client so that it can outlive one that a listener destroys.
class Session {
 public:
  void connect(std::string_view toHost, int toPort);
  void disconnect();
  /// Lets go of the socket and the listeners without any event.
  void abandon();
  bool isConnected() const { return phase_ == Phase::Connected || phase_ == Phase::Resuming; }
  void send(Message message);
  void processEvents();
  bool isBehind() const { return isBehind_; }

  /// Names this session to the server, and salts passwords.
  const std::string& token() const { return token_; }
  const Directory& directory() const { return directory_; }

  std::multimap<EventType, std::function<void(const Event&)>> listeners;
  std::string host;
  int port = 0;
  int reconnectionSeconds = 0;

 private:
  enum class Phase { Idle, Connecting, Connected, Resuming };

  void enter(Phase phase);
  void openLink();
  void closeLink();
  void write(const Message& message);
  void processArrivals();
  void handle(Message message);
  void finishHandshake(const Object& params);
  void handleEnd(Link::State state);
  void checkTime();
  void failToConnect();
  void lose(std::string reason);
  void deliver(const Event& event);

  Phase phase_ = Phase::Idle;
  double phaseStart_ = 0;
  std::optional<Link> link_;
  double linkStart_ = 0;
  /// Tells a loop over arrivals that a listener has closed the link they came by.
  int closedLinks_ = 0;
  int manualLosses_ = 0;
  bool isProcessing_ = false;
  bool isBehind_ = false;
  bool isLoginUnsent_ = false;
  std::string token_;
  FrameLimits limits_;
  std::vector<Message> awaitingResume_;
  Directory directory_;
};

}  // namespace sfs
