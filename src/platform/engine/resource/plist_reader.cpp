/*
 * Parses files on a worker thread and hands each result over once. Names queue in readAhead; run
 * takes them one at a time, finds the path, parses with the lock released and stores the result
 * under that path for take to move out. One mutex guards what the threads share, and one condition
 * variable wakes both the worker and a caller waiting in take.
 */
#include "platform/engine/resource/plist_reader.h"

#include <algorithm>

#include "platform/engine/resource/files.h"

namespace engine {

PlistReader::~PlistReader() {
  {
    // What is not begun is not waited for.
    const std::lock_guard lock(mutex_);
    asked_.clear();
    stopping_ = true;
  }
  changed_.notify_all();
  // The flag is looked at only between files, so this waits for a parse under way to finish.
  if (thread_.joinable()) thread_.join();
}

void PlistReader::readAhead(const std::vector<std::string>& names) {
  {
    const std::lock_guard lock(mutex_);
    for (const std::string& name : names) {
      if (!name.empty() && std::ranges::find(asked_, name) == asked_.end()) asked_.push_back(name);
    }
    if (!thread_.joinable() && !asked_.empty()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

std::optional<PlistReader::Parsed> PlistReader::take(const std::string& path) {
  std::unique_lock lock(mutex_);
  // Waits only while this very path is parsed; a file whose name is still being looked up counts
  // as not begun.
  changed_.wait(lock, [&] { return parsing_.empty() || parsing_ != path; });
  const auto found = parsed_.find(path);
  if (found == parsed_.end()) return std::nullopt;
  Parsed parsed = std::move(found->second);
  parsed_.erase(found);
  return parsed;
}

void PlistReader::drop(const std::string& path) {
  const std::lock_guard lock(mutex_);
  parsed_.erase(path);
}

void PlistReader::digestWith(PlistDigest digest) {
  const std::lock_guard lock(mutex_);
  digest_ = std::move(digest);
}

bool PlistReader::busy() const {
  const std::lock_guard lock(mutex_);
  return !asked_.empty() || finding_ || !parsing_.empty();
}

bool PlistReader::reads(const std::vector<std::string>& names) const {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(names, [this](const std::string& name) {
    return !name.empty() && (name == current_ || std::ranges::find(asked_, name) != asked_.end());
  });
}

void PlistReader::forget() {
  const std::lock_guard lock(mutex_);
  asked_.clear();
  parsed_.clear();
  ++generation_;
}

void PlistReader::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
    if (stopping_) return;
    current_ = std::move(asked_.front());
    asked_.pop_front();
    // Noted as the name leaves the queue: a forget during the search or the parse changes the
    // count, and the result is then dropped.
    const unsigned generation = generation_;
    finding_ = true;
    lock.unlock();
    // Read without the lock, as only this thread writes current_.
    std::string path = files::find(current_).value_or("").string();
    lock.lock();
    finding_ = false;
    // One that is parsed already and waits to be taken is not parsed again.
    if (path.empty() || parsed_.contains(path) || generation != generation_) {
      current_.clear();
      continue;
    }
    parsing_ = path;
    // Copied under the lock, so that digestWith can replace it during the parse.
    const PlistDigest digest = digest_;
    lock.unlock();
    // The digest is made before the file is handed over, so that whoever takes the file takes it too.
    Parsed parsed{readPlist(path), {}};
    if (parsed.contents && digest) parsed.digest = digest(path, parsed.contents);
    lock.lock();
    if (parsed.contents && generation == generation_) parsed_.emplace(path, std::move(parsed));
    parsing_.clear();
    current_.clear();
    changed_.notify_all();
  }
}

}  // namespace engine
