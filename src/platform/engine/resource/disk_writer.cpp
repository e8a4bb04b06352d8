#include "platform/engine/resource/disk_writer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::atomic<std::uint64_t> madeOnMainThread = 0;

/// A file's bytes, made once by whichever thread needs them first. The maker goes once they are made, and with it what
/// it made them from.
class Contents {
 public:
  explicit Contents(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {
    if (onMainThread()) ++madeOnMainThread;
  }
  explicit Contents(std::function<std::string()> make) : make_(std::move(make)) {}

  std::shared_ptr<const std::string> bytes() {
    const std::scoped_lock lock(mutex_);
    if (!bytes_) {
      if (onMainThread()) ++madeOnMainThread;
      bytes_ = std::make_shared<const std::string>(std::exchange(make_, nullptr)());
    }
    return bytes_;
  }

 private:
  std::mutex mutex_;
  std::function<std::string()> make_;
  std::shared_ptr<const std::string> bytes_;
};

/// Null for a path that the steps remove.
using ContentsPtr = std::shared_ptr<Contents>;

/// What a path holds once the steps handed over for it are done: its bytes, or none when it is removed.
struct Pending {
  ContentsPtr contents;
  /// The last step that changes the path.
  std::uint64_t ticket = 0;
};

struct Step {
  std::uint64_t ticket = 0;
  /// Empty for a step that changes no path the writer knows of.
  fs::path path;
  /// A write, which a later step on the same path makes needless.
  bool replaced = false;
  /// False when it failed.
  std::function<bool()> run;
};

/// The thread is started when work comes and ends when there is none, so that no thread is left to a process that
/// forks while the writer is idle.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { wait(); }

  void add(fs::path path, ContentsPtr after, bool replaced, std::function<bool()> run) {
    bool start = false;
    {
      const std::scoped_lock lock(mutex_);
      const std::uint64_t ticket = ++tickets_;
      if (!path.empty()) pending_.insert_or_assign(path, Pending{std::move(after), ticket});
      steps_.push_back({ticket, std::move(path), replaced, std::move(run)});
      start = !std::exchange(working_, true);
    }
    if (!start) return;
    // The last thread has said that it is done, and only returns.
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread(&Writer::work, this);
  }

  /// Nothing when no step for the path is waiting.
  std::optional<Pending> pendingFor(const fs::path& path) {
    const std::scoped_lock lock(mutex_);
    const auto found = pending_.find(path);
    if (found == pending_.end()) return std::nullopt;
    return found->second;
  }

  void wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !working_; });
    lock.unlock();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    while (!steps_.empty()) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      const auto pending = step.path.empty() ? pending_.end() : pending_.find(step.path);
      const bool needless = step.replaced && pending != pending_.end() && pending->second.ticket != step.ticket;
      lock.unlock();
      const bool done = needless || step.run();
      lock.lock();
      // Found again: the main thread may have handed over more for the path meanwhile.
      if (const auto still = step.path.empty() ? pending_.end() : pending_.find(step.path);
          done && still != pending_.end() && still->second.ticket == step.ticket) {
        pending_.erase(still);
      }
    }
    working_ = false;
    idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Step> steps_;
  std::map<fs::path, Pending> pending_;
  std::uint64_t tickets_ = 0;
  bool working_ = false;
  std::thread thread_;
};

Writer& writer() { return service<Writer>(); }

/// One name for each file, however the path was put together.
fs::path keyOf(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

void writeLaterAs(const fs::path& path, ContentsPtr contents, Access access) {
  fs::path key = keyOf(path);
  std::function<bool()> run = [key, contents, access] { return write(key, *contents->bytes(), access); };
  writer().add(std::move(key), std::move(contents), true, std::move(run));
}

}  // namespace

void writeLater(const fs::path& path, std::string bytes, Access access) {
  writeLaterAs(path, std::make_shared<Contents>(std::move(bytes)), access);
}

void writeLater(const fs::path& path, std::function<std::string()> make, Access access) {
  writeLaterAs(path, std::make_shared<Contents>(std::move(make)), access);
}

void removeLater(const fs::path& path) {
  fs::path key = keyOf(path);
  writer().add(key, nullptr, false, [key] {
    std::error_code ignored;
    fs::remove(key, ignored);
    noteChange();
    return true;
  });
}

void renameLater(const fs::path& from, const fs::path& to) {
  fs::path key = keyOf(from);
  writer().add(key, nullptr, false, [key, to = keyOf(to)] {
    std::error_code error;
    fs::rename(key, to, error);
    if (error) logLine("cannot set {} aside: {}", key.string(), error.message());
    noteChange();
    return true;
  });
}

void doLater(std::function<void()> step) {
  writer().add({}, nullptr, false, [step = std::move(step)] {
    step();
    return true;
  });
}

std::optional<std::string> readLatest(const fs::path& path) {
  const fs::path key = keyOf(path);
  if (const auto pending = writer().pendingFor(key)) {
    return pending->contents ? std::optional<std::string>(*pending->contents->bytes()) : std::nullopt;
  }
  // Another thread has changed the disk since whatever a FindOnce remembers.
  return readFresh(key);
}

bool existsLatest(const fs::path& path) {
  const fs::path key = keyOf(path);
  if (const auto pending = writer().pendingFor(key)) return pending->contents != nullptr;
  std::error_code error;
  return fs::is_regular_file(key, error);
}

void waitForWrites() { writer().wait(); }

std::uint64_t filesMadeOnMainThread() { return madeOnMainThread; }

}  // namespace engine::files
