/*
 * Accepts clients on a loopback port, turns their bytes into messages for the receiver, and can
 * keep going until both sides are idle. One pass of serve() accepts, reads and forgets closed
 * lines. settle() repeats such passes and compares the bytes each line has counted with those the
 * traffic meter shows for its client, to decide which side to wait for. A line hides whether
 * frames travel bare or inside a WebSocket. All of it runs on the caller's thread, the receiver
 * included.
 */
#include "sandbox/server/game/switchboard.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/engine/base/log.h"
#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

/// A wait ends as soon as something happens. These only bound it, should a client stop making progress.
constexpr std::chrono::milliseconds longestWait{100};
// Measured from the last change on the wire, not from the start of settling. It also limits how
// long one blocking write may take.
constexpr std::chrono::seconds longestSettling{20};

}  // namespace

void Line::send(const sfs::Message& message) {
  const std::optional<sfs::Bytes> frame = sfs::encodeFrame(message, {.compressAbove = compressAbove});
  // The message is dropped and the line stays open.
  if (!frame) return reportFault("a message does not fit in a frame");
  write(*frame);
}

void Line::write(sfs::ByteSpan bytes) {
  if (transport_ != Transport::WebSocket) return writeBare(bytes);
  // Before the upgrade is done, and after closing, the message is dropped.
  if (webSocket_.isOpen()) writeBare(webSocket_.message(bytes));
}

void Line::writeBare(sfs::ByteSpan bytes) {
  while (isOpen() && !bytes.empty()) {
    // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would
    // end the process.
    const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    // Also reached when the send timeout runs out. Part of a frame may be out by then, so the
    // stream cannot be carried on.
    if (count <= 0) return close();
    bytes = bytes.subspan(count);
    bytesWritten_ += count;
    hasNews_ = true;
  }
}

void Line::close() {
  if (!isOpen()) return;
  if (transport_ == Transport::WebSocket) writeBare(webSocket_.closing());
  // Writing the closing frame can fail and call close() again. That inner call finds the WebSocket
  // already closed, sends nothing and closes the socket, so it must not be closed a second time
  // here.
  if (isOpen()) ::close(std::exchange(socket_, -1));
  hasNews_ = true;
}

bool Line::readSome() {
  if (!isOpen()) return false;
  std::array<std::uint8_t, 16 * 1024> chunk;
  const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
  if (count <= 0) {
    // 0 means the client ended the stream. After EAGAIN or EINTR the line stays open and the next
    // serve() tries again.
    if (count == 0 || (errno != EAGAIN && errno != EINTR)) close();
    return false;
  }
  // Counts raw bytes, upgrade request and WebSocket framing included, because whoseTurn() compares
  // them with what the client sent.
  bytesRead_ += count;
  take(sfs::ByteSpan(chunk).first(count));
  return true;
}

void Line::take(sfs::ByteSpan bytes) {
  if (transport_ == Transport::Unknown) {
    transport_ = WebSocketEnd::startsUpgrade(bytes.front()) ? Transport::WebSocket : Transport::Bare;
  }
  if (transport_ == Transport::Bare) return reader_.feed(bytes);
  const WebSocketEnd::Taken taken = webSocket_.take(bytes);
  // Sent before the receiver sees any data, so the answer to an upgrade precedes the answer to a
  // message from the same read.
  writeBare(taken.reply);
  reader_.feed(taken.data);
  if (taken.closes) close();
}

Switchboard::Switchboard(Receiver receiver)
    : receiver_(std::move(receiver)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  // The port is left at 0 for the system to choose a free one, which getsockname() reads back. If
  // listening fails, port_ stays 0.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
  if (::bind(listener_, anyAddress, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
      ::getsockname(listener_, anyAddress, &size) != 0) {
    engine::logLine("The practice server cannot listen: {}", std::strerror(errno));
    return;
  }
  port_ = ntohs(address.sin_port);
}

Switchboard::~Switchboard() { ::close(listener_); }

std::vector<std::shared_ptr<Line>> Switchboard::openLines() const {
  std::vector<std::shared_ptr<Line>> open;
  std::ranges::copy_if(lines_, std::back_inserter(open), &Line::isOpen);
  return open;
}

void Switchboard::serve() {
  acceptNew();
  // The receiver runs inside this loop, so it must not call serve() or settle(), which can change
  // lines_.
  for (const auto& line : lines_) readFrom(line);
  forgetClosed();
}

bool Switchboard::settle() {
  const auto& meter = sfs::trafficMeter();
  if (meter == meter_ && meter->version() == quietVersion_ && std::ranges::none_of(lines_, &Line::hasNews_)) {
    return false;
  }
  meter_ = meter;
  // Only time in which nothing moves on the wire counts, however slowly a loaded machine lets the client go.
  auto deadline = std::chrono::steady_clock::now() + longestSettling;
  while (true) {
    if (meter_->version() != quietVersion_) deadline = std::chrono::steady_clock::now() + longestSettling;
    // Noted before serving, so that whatever moves during the pass shows up in the check after
    // whoseTurn(), and a verdict from outdated counts is thrown away.
    quietVersion_ = meter_->version();
    serve();
    const Turn turn = whoseTurn(meter_->socketsTo(port_));
    if (meter_->version() != quietVersion_) continue;
    if (turn == Turn::Nobody) break;
    if (std::chrono::steady_clock::now() > deadline) {
      engine::reportMissing("quiet", "between the client and the practice server");
      break;
    }
    if (turn == Turn::Server) {
      waitForSockets();
    } else {
      meter_->waitForChange(quietVersion_, longestWait);
    }
  }
  for (const auto& line : lines_) line->hasNews_ = false;
  return true;
}

void Switchboard::acceptNew() {
  while (true) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    // The listener does not block, so this fails once no connection waits. The accepted socket
    // does block, which is why the write timeout matters and reads pass MSG_DONTWAIT.
    const int socket = ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    if (socket < 0) return;
    const int on = 1;
    const timeval longestWrite{.tv_sec = longestSettling.count()};
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &longestWrite, sizeof longestWrite);
    lines_.push_back(std::make_shared<Line>(socket, ntohs(peer.sin_port)));
    // The client sees its connection accepted and then dropped.
    if (!isReachable) lines_.back()->close();
  }
}

void Switchboard::readFrom(const std::shared_ptr<Line>& line) {
  while (line->readSome()) {
    // One read can hold several messages or part of one. The receiver may close the line, hence
    // the check before each message.
    while (line->isOpen()) {
      const std::optional<sfs::Message> message = line->reader_.next();
      if (!message) break;
      receiver_(line, *message);
    }
    if (const auto& error = line->reader_.error()) {
      engine::logLine("A malformed frame from a client: {} at offset {}", error->what, error->offset);
      line->close();
    }
  }
}

/// A closed line stays until its client has noticed, which tells it from one that has yet to be accepted.
void Switchboard::forgetClosed() {
  if (std::ranges::all_of(lines_, &Line::isOpen)) return;
  const std::vector<sfs::Traffic> clients = sfs::trafficMeter()->socketsTo(port_);
  std::erase_if(lines_, [&](const std::shared_ptr<Line>& line) {
    // Port 0 is a client that is not connected yet. While there is one, no closed line is
    // forgotten.
    auto mayBeItsClient = [&](int port) { return port == line->peerPort_ || port == 0; };
    return !line->isOpen() && std::ranges::none_of(clients, mayBeItsClient, &sfs::Traffic::localPort);
  });
}

Switchboard::Turn Switchboard::whoseTurn(const std::vector<sfs::Traffic>& clients) {
  Turn turn = Turn::Nobody;
  for (const sfs::Traffic& client : clients) {
    const auto found = std::ranges::find(lines_, client.localPort, &Line::peerPort_);
    Line* line = found == lines_.end() ? nullptr : found->get();
    if (line) line->isMetered_ = true;
    const bool isConnected = client.localPort != 0;
    // A connected client without a line still waits to be accepted. With a line, 120 bytes sent
    // against 100 read leaves 20 for the server to read.
    if (isConnected && (!line || (line->isOpen() && line->bytesRead_ < client.bytesSent))) return Turn::Server;
    // The client has to connect, notice a closing, or read what was written. This is only noted,
    // since a later client may still make it the server's turn.
    if (!line || !line->isOpen() || client.isClosing || client.bytesReceived < line->bytesWritten_) turn = Turn::Client;
  }
  for (const auto& line : lines_) {
    const bool clientIsGone = std::ranges::count(clients, line->peerPort_, &sfs::Traffic::localPort) == 0;
    // The client has left the meter, so the end of its stream is still to be read. Lines never
    // seen on the meter are left out, as their absence says nothing.
    if (line->isOpen() && line->isMetered_ && clientIsGone) return Turn::Server;
  }
  return turn;
}

void Switchboard::waitForSockets() const {
  std::vector<pollfd> sockets{{listener_, POLLIN}};
  for (const auto& line : openLines()) sockets.push_back({line->socket_, POLLIN});
  ::poll(sockets.data(), sockets.size(), static_cast<int>(longestWait.count()));
}

}  // namespace sandbox
