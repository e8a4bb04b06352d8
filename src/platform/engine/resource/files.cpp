#include "platform/engine/resource/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// Far above any real resource, far below what would exhaust a phone.
constexpr std::uintmax_t maxFileSize = 256 << 20;

struct Folders {
  fs::path resources;
  fs::path writable;
  std::vector<fs::path> searched;
};

struct SharedFolders {
  std::mutex mutex;
  Folders folders;
};

/// Never destroyed: a worker may outlive the services.
SharedFolders& shared() {
  static auto& instance = *new SharedFolders;
  return instance;
}

Folders currentFolders() {
  const std::scoped_lock lock(shared().mutex);
  return shared().folders;
}

/// Counts the changes of the folders, so that a thread knows when the places it looks in are out of date.
std::atomic<std::uint64_t> foldersChanged = 0;
/// Counts the files that the game has added, removed or renamed, each once it is done: a thread that looked for a name
/// before that sees a count that has moved on since, and looks again.
std::atomic<std::uint64_t> filesChanged = 0;

void storeFolders(Folders folders) {
  const std::scoped_lock lock(shared().mutex);
  shared().folders = std::move(folders);
  ++foldersChanged;
}

struct ForgetFoldersAtShutDown {
  ~ForgetFoldersAtShutDown() { storeFolders({}); }
};

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A name's file, if it has one.
struct Found {
  std::optional<fs::path> path;
  bool holdsBytes = false;
};

/// What a thread has found while its FindOnces lived: each name's answer, and whether each place has a name's first
/// folder. Most places lack most folders (downloads hold few, a publisher's folder may not be there at all), so a name
/// in a folder that a place lacks costs no status call there.
struct Answers {
  std::unordered_map<std::string, Found, NameHash, std::equal_to<>> names;
  /// For each place in turn, the first folders looked at and whether the place has them.
  std::vector<std::vector<std::pair<std::string, bool>>> folders;
  /// The places that `folders` tells of, as they were made.
  std::uint64_t placesMadeAt = 0;
  /// What `changes()` was before the answers were looked for.
  std::uint64_t foundAt = 0;

  void clear() {
    names.clear();
    for (auto& place : folders) place.clear();
  }
};

/// The answers of the thread's FindOnce, while one lives.
thread_local Answers* remembered = nullptr;

template <class T>
void change(T Folders::*field, T value) {
  service<ForgetFoldersAtShutDown>();
  Folders folders = currentFolders();
  folders.*field = std::move(value);
  storeFolders(std::move(folders));
}

/// With one open and one status call: most resources are small, and a frame reads many.
std::optional<std::string> readWhole(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) <= maxFileSize) {
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
      const ssize_t got = ::read(descriptor, contents.data() + done, contents.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    if (done == contents.size()) bytes = std::move(contents);
  }
  close(descriptor);
  return bytes;
}

std::atomic<std::thread::id> mainThread;
std::atomic<std::uint64_t> mainThreadFiles = 0;
std::atomic<std::uint64_t> mainThreadSyncs = 0;
std::atomic<std::uint64_t> mainThreadLooks = 0;

int countedSync(int (*sync)(int), int descriptor) {
  if (onMainThread()) ++mainThreadSyncs;
  return sync(descriptor);
}

bool writeAndFlush(const fs::path& path, std::string_view bytes, Access access) {
  unlink(path.c_str());  // a file left by a crash would keep its permissions
  const mode_t mode = access == Access::ownerOnly ? 0600 : 0666;
  std::FILE* file = fdopen(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode), "wb");
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  const bool flushed = std::fflush(file) == 0 && countedSync(fdatasync, fileno(file)) == 0;
  return std::fclose(file) == 0 && written && flushed;
}

/// So that a rename in the folder outlasts a power cut.
void syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  countedSync(fsync, descriptor);
  close(descriptor);
}

}  // namespace

void setResourceFolder(fs::path folder) { change(&Folders::resources, std::move(folder)); }

void setWritableFolder(fs::path folder) {
  mainThread = std::this_thread::get_id();
  change(&Folders::writable, std::move(folder));
}

fs::path writableFolder() { return currentFolders().writable; }

void setSearchPaths(std::vector<fs::path> folders) { change(&Folders::searched, std::move(folders)); }

std::vector<fs::path> searchPaths() { return currentFolders().searched; }

void searchFirst(fs::path folder) {
  std::vector<fs::path> folders = searchPaths();
  std::erase(folders, folder);
  folders.insert(folders.begin(), std::move(folder));
  setSearchPaths(std::move(folders));
}

// Kept from one to the next, so that a frame that looks for nothing allocates nothing, and one that looks for what the
// frame before found asks the disk nothing.
FindOnce::FindOnce() : owns_(remembered == nullptr) {
  thread_local Answers answers;
  if (owns_) remembered = &answers;
}

FindOnce::~FindOnce() {
  if (owns_) remembered = nullptr;
}

namespace {

/// What a relative name is put after, strongest first: each search path inside the resource folder, then the folder.
struct Places {
  std::uint64_t madeAt = ~std::uint64_t{0};
  std::vector<std::string> prefixes;
};

const Places& placesToLook() {
  thread_local Places places;
  if (const std::uint64_t now = foldersChanged; places.madeAt != now) {
    const Folders folders = currentFolders();
    places.prefixes.clear();
    const auto add = [&](const fs::path& folder) {
      // Appending an absolute path replaces what came before it.
      std::string prefix = (folders.resources / folder).string();
      if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
      places.prefixes.push_back(std::move(prefix));
    };
    for (const fs::path& folder : folders.searched) add(folder);
    add({});
    places.madeAt = now;
  }
  return places;
}

/// A status call of looking for a name; of nothing, it tells no kind of file.
struct stat statusOf(const char* path) {
  if (onMainThread()) ++mainThreadLooks;
  struct stat status {};
  if (stat(path, &status) != 0) status.st_mode = 0;
  return status;
}

bool isFolder(const char* path) { return S_ISDIR(statusOf(path).st_mode); }

/// Nothing unless the path is a regular file, whose path it then takes.
Found fileAt(std::string&& path) {
  const struct stat status = statusOf(path.c_str());
  if (!S_ISREG(status.st_mode)) return {};
  return {fs::path(std::move(path)), status.st_size > 0};
}

/// Whether the place may hold a name in that first folder: always, unless a FindOnce remembers that it lacks it.
bool mayHold(const Places& places, std::size_t place, std::string_view folder, std::string& path) {
  if (!remembered || folder.empty()) return true;
  if (remembered->placesMadeAt != places.madeAt) {
    for (auto& each : remembered->folders) each.clear();
    remembered->placesMadeAt = places.madeAt;
  }
  if (remembered->folders.size() <= place) remembered->folders.resize(place + 1);
  auto& known = remembered->folders[place];
  const auto found = std::ranges::find(known, folder, &std::pair<std::string, bool>::first);
  if (found != known.end()) return found->second;
  path.assign(places.prefixes[place]).append(folder);
  return known.emplace_back(folder, isFolder(path.c_str())).second;
}

Found lookFor(std::string_view name) {
  if (name.starts_with('/')) return fileAt(std::string(name));
  const std::size_t slash = name.find('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
  const Places& places = placesToLook();
  std::string path;
  for (std::size_t place = 0; place < places.prefixes.size(); ++place) {
    if (!mayHold(places, place, folder, path)) continue;
    path.assign(places.prefixes[place]).append(name);
    if (Found found = fileAt(std::move(path)); found.path) return found;
  }
  return {};
}

// The system would cut a name short at a zero byte, and so open another file.
bool mayBeFound(std::string_view name) { return !name.empty() && name.find('\0') == std::string_view::npos; }

/// The answer that the thread keeps for the name, found now if it is new to it or the disk has changed since; null
/// without a FindOnce.
const Found* rememberedAnswer(std::string_view name) {
  if (!remembered) return nullptr;
  // Read before the disk is looked at, so that a change made meanwhile is told by the next look-up.
  if (const std::uint64_t now = changes(); remembered->foundAt != now) {
    remembered->clear();
    remembered->foundAt = now;
  }
  if (const auto known = remembered->names.find(name); known != remembered->names.end()) return &known->second;
  if (remembered->names.size() >= mostNamesKept) remembered->clear();
  return &remembered->names.emplace(name, lookFor(name)).first->second;
}

}  // namespace

std::optional<fs::path> find(std::string_view name) {
  if (!mayBeFound(name)) return std::nullopt;
  const Found* answer = rememberedAnswer(name);
  return answer ? answer->path : lookFor(name).path;
}

std::uint64_t changes() { return foldersChanged + filesChanged; }

void noteChange() { ++filesChanged; }

// Asked of far more names than are read, and so without a copy of the path found.
bool exists(std::string_view name) {
  if (!mayBeFound(name)) return false;
  const Found* answer = rememberedAnswer(name);
  return answer ? answer->path.has_value() : lookFor(name).path.has_value();
}

bool holdsBytes(std::string_view name) {
  if (!mayBeFound(name)) return false;
  const Found* answer = rememberedAnswer(name);
  return answer ? answer->holdsBytes : lookFor(name).holdsBytes;
}

std::optional<std::string> read(std::string_view name) {
  const std::optional<fs::path> path = find(name);
  if (!path) return std::nullopt;
  if (std::optional<std::string> bytes = readWhole(*path)) return bytes;
  logLine("cannot read {}", path->string());
  return std::nullopt;
}

std::optional<std::string> readFresh(const fs::path& path) { return readWhole(path); }

bool onMainThread() { return std::this_thread::get_id() == mainThread.load(); }

DiskWork mainThreadDiskWork() { return {.files = mainThreadFiles, .syncs = mainThreadSyncs, .looks = mainThreadLooks}; }

bool write(const fs::path& path, std::string_view bytes, Access access) {
  if (onMainThread()) ++mainThreadFiles;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = fs::path(path) += draftSuffix;
  if (writeAndFlush(draft, bytes, access) && std::rename(draft.c_str(), path.c_str()) == 0) {
    noteChange();
    syncFolder(path.parent_path());
    return true;
  }
  fs::remove(draft, error);
  logLine("cannot write {}", path.string());
  return false;
}

}  // namespace engine::files
