#include "platform/engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Listeners {
  std::recursive_mutex mutex;
  LogListener log;
  LogListener miss;
};

/// Never destroyed: a detached worker may still log while the process exits.
Listeners& listeners() {
  static auto& instance = *new Listeners;
  return instance;
}

}  // namespace

void writeLog(std::string_view line) {
  const std::scoped_lock lock(listeners().mutex);
  if (listeners().log) return listeners().log(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportMissing(std::string_view kind, std::string_view name) {
  const std::string line = fmt::format("missing {}: {}", kind, name);
  const std::scoped_lock lock(listeners().mutex);
  writeLog(line);
  if (listeners().miss) listeners().miss(line);
}

LogListener setLogListener(LogListener listener) {
  const std::scoped_lock lock(listeners().mutex);
  return std::exchange(listeners().log, std::move(listener));
}

LogListener setMissListener(LogListener listener) {
  const std::scoped_lock lock(listeners().mutex);
  return std::exchange(listeners().miss, std::move(listener));
}

}  // namespace engine
