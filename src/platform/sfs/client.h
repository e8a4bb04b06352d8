#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sfs/event.h"

namespace sfs {

class Session;

/// The connection to a game server, with what it has told us of users and rooms. Main thread only.
///
/// The sockets run on another thread, which only queues what arrives. Listeners run inside `processEvents`, and users
/// and rooms change only there, just before the event that tells of it. A listener may destroy the client: it then
/// delivers nothing more, and its socket closes in the background.
class Client {
 public:
  using Listener = std::function<void(const Event&)>;

  /// How long a connect may go unanswered, on the engine's clock.
  static constexpr int connectTimeoutSeconds = 10;

  Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  void addEventListener(EventType type, Listener listener);
  void removeAllEventListeners();
  /// However much has come, one call handles no more than this many messages, and leaves the rest for the next.
  static constexpr std::size_t mostMessagesPerCall = 256;

  /// Delivers what has arrived since the last call, up to `mostMessagesPerCall`. Once a frame.
  void processEvents();
  /// Whether the last `processEvents` left messages for the next.
  bool isBehind() const;

  /// Ends in one `Connection` event. Does nothing while connected or connecting.
  void connect(std::string_view host, int port);
  /// Queues a `ConnectionLost` event with the reason "manual". Does nothing when there is no connection or attempt.
  void disconnect();
  /// Also true while a dropped connection is being resumed; requests then wait for the outcome.
  bool isConnected() const;
  /// For how long after a drop the client tries to resume before it reports the loss. At first 0: it does not try.
  void setReconnectionSeconds(int seconds);
  /// What `connect` was last given.
  const std::string& currentIp() const;
  int currentPort() const;

  // Requests. Without a connection they are dropped.
  void sendExtension(std::string_view command, const Object& params);
  /// Empty parameters are left out.
  void login(std::string_view userName, std::string_view password, std::string_view zone, const Object& params);
  void logout();
  void joinRoom(int roomId);
  /// Leaves the room that was joined last, if any.
  void leaveRoom();
  void subscribeRoomGroup(std::string_view group);
  void unsubscribeRoomGroup(std::string_view group);
  void addBuddy(std::string_view name);
  void removeBuddy(std::string_view name);

  // These pointers are good until the next `processEvents`.
  /// Null before the login and after a logout. A loss leaves it, so that the screen behind a retry box can still read
  /// it.
  const User* mySelf() const;
  const Room* lastJoinedRoom() const;
  /// The known rooms, in the order in which the server told of them.
  std::vector<const Room*> roomList() const;
  /// The subscribed room groups; none at first.
  const std::vector<std::string>& roomGroups() const;

 private:
  std::shared_ptr<Session> session_;
};

}  // namespace sfs
