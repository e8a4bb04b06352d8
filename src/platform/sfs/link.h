#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sfs/frame.h"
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
    /// As it stood after the last of the messages; always open while some are left behind.
    State state = State::Open;
    /// Whether more messages wait than were taken.
    bool isPartial = false;
  };

  /// How many messages, or bytes of their payload, may wait for the main thread before the sender counts as a flood.
  static constexpr std::size_t largestBacklogMessages = 4096;
  static constexpr std::size_t largestBacklogBytes = 2 * largestPayload;

  Link(const std::string& host, int port);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  /// Returns at once. What was sent is still written, and then the socket closes.
  ~Link();

  /// May be called before the connection stands.
  void send(Bytes frame);
  /// The oldest messages, at most `most` of them.
  Arrivals take(std::size_t most);

 private:
  class Worker;
  class Socket;

  std::shared_ptr<Worker> worker_;
  std::shared_ptr<Socket> socket_;
};

}  // namespace sfs
