/*
 * Keeps a table of open sockets under one mutex; each change raises `version_` and wakes the
 * waiters, so a reader that notes the version before it looks can then wait without missing
 * anything.
 */
#include "platform/sfs/traffic.h"

#include "platform/engine/base/service.h"

namespace sfs {
namespace {

struct SharedMeter {
  std::shared_ptr<TrafficMeter> meter = std::make_shared<TrafficMeter>();
};

}  // namespace

TrafficMeter::Id TrafficMeter::open(int remotePort) {
  std::scoped_lock lock(mutex_);
  // Unique, since `noteChange` raises the version under the same lock: the first socket gets 0,
  // and after one update the next gets 2.
  const Id socket = version_;
  sockets_[socket].remotePort = remotePort;
  noteChange();
  return socket;
}

void TrafficMeter::update(Id socket, const std::function<void(Traffic&)>& change) {
  std::scoped_lock lock(mutex_);
  auto found = sockets_.find(socket);
  if (found == sockets_.end()) return;
  // Runs under the lock, so it must not call the meter's locking methods.
  change(found->second);
  noteChange();
}

void TrafficMeter::close(Id socket) {
  std::scoped_lock lock(mutex_);
  if (sockets_.erase(socket) > 0) noteChange();
}

std::vector<Traffic> TrafficMeter::socketsTo(int remotePort) const {
  std::scoped_lock lock(mutex_);
  std::vector<Traffic> found;
  for (const auto& [id, traffic] : sockets_) {
    if (traffic.remotePort == remotePort) found.push_back(traffic);
  }
  return found;
}

void TrafficMeter::waitForChange(std::uint64_t seenVersion, std::chrono::milliseconds atMost) const {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, atMost, [&] { return version_ != seenVersion; });
}

void TrafficMeter::noteChange() {
  ++version_;
  changed_.notify_all();
}

const std::shared_ptr<TrafficMeter>& trafficMeter() { return engine::service<SharedMeter>().meter; }

}  // namespace sfs
