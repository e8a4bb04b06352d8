#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/desk.h"
#include "sandbox/server/game/room_board.h"
#include "sandbox/server/game/switchboard.h"

namespace sandbox {

/// One client's session, which a resumed connection takes up again.
struct Seat {
  std::string token;
  /// 0 until a game zone has let the client in.
  int roleId = 0;
  RoomBoard rooms;
};

/// Speaks the game server's protocol, and leaves what to say to the desk. Except for the switchboard, whoever uses it
/// holds the desk's lock.
class GameServer {
 public:
  struct Refusal {
    sfs::LoginError error;
    std::string text;
  };

  explicit GameServer(Desk& desk);

  Switchboard& switchboard() { return switchboard_; }
  /// The line of the player who logged in last, or else the newest; null without any.
  std::shared_ptr<Line> playerLine() const;
  /// The role of the last game login; the veteran before any.
  int playerRoleId() const { return playerRoleId_; }

  /// Sends what an answer calls for: variables, rooms, the reply unless `command` is empty, and pushes, in that order.
  void play(Line& line, std::string_view command, const sfs::Object& answer);
  /// Answers the requests that waited and are no longer held.
  void resumeHeld();
  void dropConnections(bool allowResume);

  std::optional<Refusal> nextRefusal;

 private:
  struct Call {
    std::shared_ptr<Line> line;
    sfs::Message message;
    Desk::Request request;
  };

  void receive(const std::shared_ptr<Line>& line, const sfs::Message& message);
  void handle(const Call& call);
  void shakeHands(const Call& call);
  void logIn(const Call& call);
  std::optional<Refusal> checkGameLogin(const Call& call, const Role* role);
  void logOut(const Call& call);
  void changeRooms(Line& line, const sfs::Array& steps);
  /// Nothing when the answer is to drop the connection.
  std::optional<sfs::Object> answerOrDrop(const Call& call, int roleId);

  Desk& desk_;
  Switchboard switchboard_;
  std::vector<Call> held_;
  std::map<std::string, std::shared_ptr<Seat>> resumable_;
  std::weak_ptr<Seat> playerSeat_;
  int playerRoleId_ = veteran::roleId;
  int seatsMade_ = 0;
};

/// The frame of a reply or a push.
sfs::Message extensionMessage(std::string_view command, const sfs::Object& params);

}  // namespace sandbox
