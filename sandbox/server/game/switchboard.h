#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sfs/frame.h"
#include "platform/sfs/traffic.h"
#include "sandbox/server/game/web_socket.h"

namespace sandbox {

struct Seat;

/// The server's end of one connection: a bare socket, or a WebSocket on the same port, told apart by the first byte.
class Line {
 public:
  /// Low, so that every login makes the client inflate something.
  static constexpr int compressAbove = 1024;

  Line(int socket, int peerPort) : socket_(socket), peerPort_(peerPort) {}
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  ~Line() { close(); }

  bool isOpen() const { return socket_ >= 0; }
  void send(const sfs::Message& message);
  /// Over a WebSocket, as one binary message.
  void write(sfs::ByteSpan bytes);
  void close();

  /// Null until the handshake.
  std::shared_ptr<Seat> seat;

 private:
  friend class Switchboard;
  /// False when there is nothing to read.
  bool readSome();
  void take(sfs::ByteSpan bytes);
  void writeBare(sfs::ByteSpan bytes);

  enum class Transport { Unknown, Bare, WebSocket };

  int socket_;
  int peerPort_;
  Transport transport_ = Transport::Unknown;
  WebSocketEnd webSocket_;
  sfs::FrameReader reader_;
  std::uint64_t bytesRead_ = 0;
  std::uint64_t bytesWritten_ = 0;
  /// Whether the other end is a client of this process, whose progress the traffic meter shows.
  bool isMetered_ = false;
  bool hasNews_ = false;
};

/// The game server's listening socket and its connections, worked by whoever calls, without a thread.
class Switchboard {
 public:
  using Receiver = std::function<void(const std::shared_ptr<Line>&, const sfs::Message&)>;

  explicit Switchboard(Receiver receiver);
  Switchboard(const Switchboard&) = delete;
  Switchboard& operator=(const Switchboard&) = delete;
  ~Switchboard();

  int port() const { return port_; }
  /// Oldest first.
  std::vector<std::shared_ptr<Line>> openLines() const;
  void serve();
  bool settle();

  bool isReachable = true;

 private:
  /// Whose turn it is. The server's is waited for on its sockets, the client's on the meter.
  enum class Turn { Nobody, Server, Client };

  void acceptNew();
  void readFrom(const std::shared_ptr<Line>& line);
  void forgetClosed();
  Turn whoseTurn(const std::vector<sfs::Traffic>& clients);
  void waitForSockets() const;

  Receiver receiver_;
  int listener_ = -1;
  int port_ = 0;
  std::vector<std::shared_ptr<Line>> lines_;
  /// The meter and its version when everything was last quiet.
  std::shared_ptr<sfs::TrafficMeter> meter_;
  std::uint64_t quietVersion_ = 0;
};

}  // namespace sandbox
