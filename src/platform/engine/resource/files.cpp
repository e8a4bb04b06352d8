#include "platform/engine/resource/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>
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

void storeFolders(Folders folders) {
  const std::scoped_lock lock(shared().mutex);
  shared().folders = std::move(folders);
}

struct ForgetFoldersAtShutDown {
  ~ForgetFoldersAtShutDown() { storeFolders({}); }
};

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using Answers = std::unordered_map<std::string, std::optional<fs::path>, NameHash, std::equal_to<>>;

/// What this thread has found while a FindOnce lives on it.
thread_local Answers* remembered = nullptr;

void forgetAnswers() {
  if (remembered) remembered->clear();
}

template <class T>
void change(T Folders::*field, T value) {
  service<ForgetFoldersAtShutDown>();
  forgetAnswers();
  Folders folders = currentFolders();
  folders.*field = std::move(value);
  storeFolders(std::move(folders));
}

bool isFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool writeAndFlush(const fs::path& path, std::string_view bytes, Access access) {
  unlink(path.c_str());  // a file left by a crash would keep its permissions
  const mode_t mode = access == Access::ownerOnly ? 0600 : 0666;
  std::FILE* file = fdopen(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode), "wb");
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  const bool flushed = std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written && flushed;
}

/// So that a rename in the folder outlasts a power cut.
void syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

void setResourceFolder(fs::path folder) { change(&Folders::resources, std::move(folder)); }

void setWritableFolder(fs::path folder) { change(&Folders::writable, std::move(folder)); }

fs::path writableFolder() { return currentFolders().writable; }

void setSearchPaths(std::vector<fs::path> folders) { change(&Folders::searched, std::move(folders)); }

std::vector<fs::path> searchPaths() { return currentFolders().searched; }

void searchFirst(fs::path folder) {
  std::vector<fs::path> folders = searchPaths();
  std::erase(folders, folder);
  folders.insert(folders.begin(), std::move(folder));
  setSearchPaths(std::move(folders));
}

// Kept from one to the next, so that a frame that looks for nothing allocates nothing.
FindOnce::FindOnce() : owns_(remembered == nullptr) {
  thread_local Answers answers;
  if (owns_) remembered = &answers;
}

FindOnce::~FindOnce() {
  if (owns_) std::exchange(remembered, nullptr)->clear();
}

namespace {

std::optional<fs::path> lookFor(std::string_view name) {
  const Folders folders = currentFolders();
  // Appending an absolute path replaces what came before it.
  for (const fs::path& folder : folders.searched) {
    if (fs::path path = folders.resources / folder / name; isFile(path)) return path;
  }
  if (fs::path path = folders.resources / name; isFile(path)) return path;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> find(std::string_view name) {
  // The system would cut a name short at a zero byte, and so open another file.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  if (!remembered) return lookFor(name);
  if (const auto known = remembered->find(name); known != remembered->end()) return known->second;
  return remembered->emplace(name, lookFor(name)).first->second;
}

bool exists(std::string_view name) { return find(name).has_value(); }

std::optional<std::string> read(std::string_view name) {
  const std::optional<fs::path> path = find(name);
  if (!path) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*path, error);
  if (!error && size <= maxFileSize) {
    std::string bytes(size, '\0');
    if (std::ifstream(*path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
  }
  logLine("cannot read {}", path->string());
  return std::nullopt;
}

bool write(const fs::path& path, std::string_view bytes, Access access) {
  forgetAnswers();
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = fs::path(path) += draftSuffix;
  if (writeAndFlush(draft, bytes, access) && std::rename(draft.c_str(), path.c_str()) == 0) {
    syncFolder(path.parent_path());
    return true;
  }
  fs::remove(draft, error);
  logLine("cannot write {}", path.string());
  return false;
}

}  // namespace engine::files
