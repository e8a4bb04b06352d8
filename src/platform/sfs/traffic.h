#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace sfs {

/// How far one socket has come.
struct Traffic {
  int remotePort = 0;
  /// 0 until the socket has connected.
  int localPort = 0;
  /// Handed over for sending, whether or not they have left yet.
  std::uint64_t bytesSent = 0;
  /// Read, with their messages queued.
  std::uint64_t bytesReceived = 0;
  bool isClosing = false;
};

/// Counts the bytes of every open socket. Whoever drives the game on a virtual clock compares them with the server's
/// own counts, so that time never outruns what is on the wire. Safe on any thread.
class TrafficMeter {
 public:
  using Id = std::uint64_t;

  Id open(int remotePort);
  void update(Id socket, const std::function<void(Traffic&)>& change);
  void close(Id socket);

  /// Grows with every change.
  std::uint64_t version() const { return version_; }
  std::vector<Traffic> socketsTo(int remotePort) const;
  void waitForChange(std::uint64_t seenVersion, std::chrono::milliseconds atMost) const;

 private:
  void noteChange();

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::atomic<std::uint64_t> version_ = 0;
  std::map<Id, Traffic> sockets_;
};

/// The meter of the running game. Main thread only.
const std::shared_ptr<TrafficMeter>& trafficMeter();

}  // namespace sfs
