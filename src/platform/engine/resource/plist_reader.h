#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/resource/plist.h"
#include "platform/engine/resource/plist_digests.h"

namespace engine {

/// Parses property-list files on a thread of its own, ahead of the main thread asking for them, so that a loader's
/// frame takes a parsed file rather than parsing it. What it parsed waits, by the file's full path, until it is taken.
class PlistReader {
 public:
  PlistReader() = default;
  PlistReader(const PlistReader&) = delete;
  PlistReader& operator=(const PlistReader&) = delete;
  ~PlistReader();

  /// Files by the names that `readPlist` takes; one already asked for is not asked for again.
  void readAhead(const std::vector<std::string>& names);
  /// A parsed file and what the digest made of it.
  struct Parsed {
    Plist contents;
    std::any digest;
  };
  /// The file at `path` once parsed: waits for the one that the thread is parsing now, and gives nothing for one that
  /// it has not begun or was not asked for, which the caller parses itself.
  std::optional<Parsed> take(const std::string& path);
  /// Drops the file at `path` if it is parsed and waits, without waiting for one being parsed: for a file held already.
  void drop(const std::string& path);
  /// For the files that it parses from now on.
  void digestWith(PlistDigest digest);
  /// Whether the thread still has files to parse.
  bool busy() const;
  /// Whether it has any of these, by the names they were asked by, still to parse.
  bool reads(const std::vector<std::string>& names) const;
  /// Drops what was parsed and what is asked for, as files replaced on disk make it stale.
  void forget();

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> asked_;
  /// Whether the thread is looking for the file of a name that it has taken off `asked_`.
  bool finding_ = false;
  /// The name of the file that it is looking for or parsing; empty between files.
  std::string current_;
  /// The path that the thread is parsing now; empty between files.
  std::string parsing_;
  std::map<std::string, Parsed, std::less<>> parsed_;
  PlistDigest digest_;
  /// Counts `forget`s, so that a file parsed across one is dropped.
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // started by the first file asked for
};

}  // namespace engine
