#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sfs/protocol.h"

namespace sfs {

/// One TCP connection. The main thread owns it; a thread that all links share connects, writes, reads and decodes.
class Link {
 public:
  enum class State {
    Open,    ///< or still connecting
    Closed,  ///< refused, dropped or ended by the other side
    Broken,  ///< ended by us, because of what the other side sent
  };

  struct Arrivals {
    std::vector<Message> messages;
    /// As it stood after the last of the messages.
    State state = State::Open;
  };

  Link(const std::string& host, int port);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  /// Returns at once. What was sent is still written, and then the socket closes.
  ~Link();

  /// May be called before the connection stands.
  void send(Bytes frame);
  Arrivals take();

 private:
  class Worker;
  class Socket;

  std::shared_ptr<Worker> worker_;
  std::shared_ptr<Socket> socket_;
};

}  // namespace sfs
