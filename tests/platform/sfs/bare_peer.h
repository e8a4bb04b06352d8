#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

#include "platform/sfs/value.h"

namespace sfs {

/// One connection on the loopback address, read and written byte for byte. Every wait ends after a few seconds.
class BarePeer {
 public:
  BarePeer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  BarePeer(const BarePeer&) = delete;
  BarePeer& operator=(const BarePeer&) = delete;
  ~BarePeer() {
    ::close(line_);
    ::close(listener_);
  }

  /// The next bytes that the client sends, as many as are expected.
  Bytes read(std::size_t count) {
    if (line_ < 0 && isReady(listener_)) line_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    Bytes bytes(count);
    std::size_t done = 0;
    while (done < count && isReady(line_)) {
      const ssize_t size = ::recv(line_, bytes.data() + done, count - done, 0);
      if (size <= 0) break;
      done += static_cast<std::size_t>(size);
    }
    bytes.resize(done);
    return bytes;
  }

  /// The next frame, by the length in its header; as much as came of it when it does not come whole.
  Bytes readFrame() {
    Bytes frame = read(1);
    if (frame.empty()) return frame;
    const std::size_t lengthSize = frame[0] & 0x08 ? 4 : 2;
    const Bytes length = read(lengthSize);
    frame.insert(frame.end(), length.begin(), length.end());
    std::size_t size = 0;
    for (std::uint8_t byte : length) size = size << 8 | byte;
    if (length.size() < lengthSize) return frame;
    const Bytes payload = read(size);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
  }

  /// Whether bytes come within a short while.
  bool hasMore() const { return isReady(line_, 300); }

  void write(const Bytes& bytes) const { ::send(line_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  int port = 0;

 private:
  static bool isReady(int socket, int milliseconds = 5000) {
    pollfd waiting{socket, POLLIN};
    return socket >= 0 && ::poll(&waiting, 1, milliseconds) == 1;
  }

  int listener_;
  int line_ = -1;
};

}  // namespace sfs
