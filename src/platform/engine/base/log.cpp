#include "platform/engine/base/log.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// How long a line waits to be written at most, while the game runs: a frame is four times as long.
constexpr auto writerPause = 4ms;

void writeOut(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

struct Listeners {
  std::recursive_mutex mutex;
  LogListener log;
  LogListener miss;
  /// Lines for standard error that are still to be written, under `mutex`. Writing one is a call into the system,
  /// and the main thread logs in its frames, so a thread of their own writes them, in order. It looks for them every
  /// few milliseconds: waking it would be a call into the system too.
  std::string unwritten;
  bool writerStarted = false;
  /// Once the process is ending, each line is written where it is logged.
  bool ending = false;
  /// Held while lines are written, so that a flush and the writer keep them in order.
  std::mutex writing;
};

/// Never destroyed: a detached worker may still log while the process exits.
Listeners& listeners() {
  static auto& instance = *new Listeners;
  return instance;
}

void writeUnwritten() {
  Listeners& state = listeners();
  const std::scoped_lock writing(state.writing);
  std::string lines;
  {
    const std::scoped_lock lock(state.mutex);
    lines.swap(state.unwritten);
  }
  writeOut(lines);
}

void startWriter(Listeners& state) {
  state.writerStarted = true;
  std::thread([] {
    for (;;) {
      std::this_thread::sleep_for(writerPause);
      writeUnwritten();
    }
  }).detach();
  std::atexit([] {
    {
      const std::scoped_lock lock(listeners().mutex);
      listeners().ending = true;
    }
    writeUnwritten();
  });
}

}  // namespace

void writeLog(std::string_view line) {
  Listeners& state = listeners();
  const std::scoped_lock lock(state.mutex);
  if (state.log) return state.log(line);
  if (state.ending) return writeOut(std::string(line).append("\n"));
  state.unwritten.append(line).push_back('\n');
  if (!state.writerStarted) startWriter(state);
}

void flushLog() { writeUnwritten(); }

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
