/*
 * Downloads a resource package into a folder and unpacks it there. The download streams to a file
 * and keeps the first write error, so that a full storage can be reported as such. Unpacking goes
 * through the zip twice: once to check each entry's name and kind, and once to write each entry to
 * a draft file that is then renamed into place. The package is deleted after unpacking, whether
 * that succeeded or not. A separate pace meter judges from timed byte counts whether a transfer
 * has stalled.
 */
#include "startup/update/package.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "core/store/record.h"
#include "core/store/sealed_text.h"
#include "core/text.h"
#include "platform/engine/base/log.h"
#include "platform/engine/resource/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view packageFile = "update-package.zip";
/// An entry is written here, and takes its own name once its checksum has been found right.
constexpr std::string_view entryDraftFile = "update-package.zip.entry";
constexpr std::size_t longestEntryName = 512;
constexpr std::size_t blockSize = 8192;
// In the zip's external attributes, the upper 16 bits hold the Unix file mode.
constexpr int unixModeShift = 16;

bool isGamesOwnFile(std::string name) {
  Utility::strlwr(name);  // some storage does not tell the cases apart
  // Prefixes are compared, so the entry draft, whose name starts with the package's, is covered as
  // well.
  return Record::ownsFile(name) || name.starts_with(sealingKeyFile) || name.starts_with(packageFile);
}

bool isSafeName(const std::string& name) {
  const fs::path path(name);
  // A zero byte inside the name would end it early for C functions, so the name checked and the
  // name opened could differ.
  if (name.empty() || name.find('\0') != name.npos || path.is_absolute()) return false;
  if (std::find(path.begin(), path.end(), "..") != path.end()) return false;
  // Normalising drops a leading dot, so "./update-package.zip" is judged by "update-package.zip".
  // Only the first component counts, since the game's own files are looked for at the top of the
  // folder.
  return !isGamesOwnFile(path.lexically_normal().begin()->string());
}

class ZipReader {
 public:
  explicit ZipReader(const fs::path& path) : zip_(unzOpen64(path.c_str()), unzClose) {}

  /// Stops at the first entry that is refused, or that `visit` answers false for.
  bool everyEntry(const std::function<bool(const std::string& name)>& visit) {
    unz_global_info64 directory{};
    if (!zip_ || unzGetGlobalInfo64(zip_.get(), &directory) != UNZ_OK) return false;
    for (std::uint64_t index = 0; index < directory.number_entry; ++index) {
      // Index 0 goes back to the first entry, so the same reader can be walked more than once.
      if ((index == 0 ? unzGoToFirstFile(zip_.get()) : unzGoToNextFile(zip_.get())) != UNZ_OK) return false;
      const auto name = acceptedName();
      if (!name || !visit(*name)) return false;
    }
    return true;
  }

  /// Of the entry being visited.
  bool copyTo(const fs::path& path, const std::stop_token& stop) {
    std::ofstream file(path, std::ios::binary);
    if (!file || unzOpenCurrentFile(zip_.get()) != UNZ_OK) return false;
    std::array<char, blockSize> block;
    int length = 0;
    while ((length = unzReadCurrentFile(zip_.get(), block.data(), block.size())) > 0) {
      if (stop.stop_requested() || !file.write(block.data(), length)) break;
    }
    // Closing flushes the last bytes, so the stream is tested after it. A length of 0 means the
    // entry was read to its end: a stop or a failed write leaves it positive, a read error
    // negative. The zip library reports a wrong checksum when the entry is closed.
    file.close();
    return unzCloseCurrentFile(zip_.get()) == UNZ_OK && length == 0 && file;
  }

 private:
  std::optional<std::string> acceptedName() {
    unz_file_info64 entry{};
    std::string name(longestEntryName, '\0');
    if (unzGetCurrentFileInfo64(zip_.get(), &entry, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
      return std::nullopt;
    }
    // The library reports the full length even when it had to cut the name, so a name over 512
    // bytes is noticed here and refused.
    const bool fits = entry.size_filename <= name.size();
    if (fits) name.resize(entry.size_filename);
    if (fits && !S_ISLNK(entry.external_fa >> unixModeShift) && isSafeName(name)) return name;
    engine::logLine("the update package is refused for its entry {:?}", name);
    return std::nullopt;
  }

  std::unique_ptr<std::remove_pointer_t<unzFile>, decltype(&unzClose)> zip_;
};

/// Keeps the reason of a failed write, which tells a full storage from other trouble.
class PackageFile {
 public:
  explicit PackageFile(const fs::path& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) error_ = errno;
  }
  // A copy would close the same file a second time.
  PackageFile(const PackageFile&) = delete;
  PackageFile& operator=(const PackageFile&) = delete;
  ~PackageFile() { close(); }

  bool isOpen() const { return file_ != nullptr; }

  bool write(std::string_view piece) {
    if (std::fwrite(piece.data(), 1, piece.size(), file_) == piece.size()) return true;
    error_ = errno;
    return false;
  }

  /// Whether everything was written down.
  bool close() {
    // The handle is cleared first, so the destructor may call this again. Writes are buffered, so
    // a full storage may show up only here; an earlier error is kept as the cause.
    if (file_ && std::fclose(std::exchange(file_, nullptr)) != 0 && error_ == 0) error_ = errno;
    return error_ == 0;
  }

  int error() const { return error_; }

 private:
  std::FILE* file_;
  int error_ = 0;
};

bool unpackEntry(ZipReader& zip, const std::string& name, const fs::path& folder, const std::stop_token& stop) {
  const fs::path path = folder / name;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // For a directory entry such as "a/b/", the parent path is "a/b" itself, so the directory has
  // just been made and nothing is left to write.
  if (error || name.ends_with('/')) return !error;
  if (!zip.copyTo(folder / entryDraftFile, stop)) return false;
  fs::rename(folder / entryDraftFile, path, error);
  // The folder is searched before the resources: a picture or a layout that the game looked for may be this one now.
  engine::files::noteChange();
  return !error;
}

}  // namespace

PackageDownload downloadPackage(const std::string& address, const fs::path& folder, http::Watch watch) {
  const fs::path path = folder / packageFile;
  PackageFile file(path);
  PackageDownload download;
  if (file.isOpen()) {
    watch.onData = [&file](std::string_view piece) { return file.write(piece); };
    download.response = http::fetch({.url = address}, watch);
  }
  // A file that could not be opened also ends here, with its error kept from the constructor and
  // no fetch made. Closing comes before the removal below and before success is believed.
  if (!file.close()) {
    download.response.succeeded = false;
    download.response.error = fmt::format("the package cannot be stored: {}", std::strerror(file.error()));
    download.isStorageFull = file.error() == ENOSPC || file.error() == EDQUOT;
  }
  if (!download.response.succeeded) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  engine::files::noteChange();
  return download;
}

bool DownloadPace::hasStalled(double seconds, double bytes) {
  clock_ += seconds;
  samples_.push_back({clock_, bytes});
  // Keeps the newest sample that is a window old, against which the whole window is measured.
  while (samples_.size() > 2 && clock_ - samples_[1].time >= windowSeconds) samples_.pop_front();
  const Sample& oldest = samples_.front();
  const double span = clock_ - oldest.time;
  // Before a full window has passed the answer is false. Over a span of 60 seconds, 59 new bytes
  // count as stalled and 60 do not.
  return span >= windowSeconds && bytes - oldest.bytes < span;
}

bool uncompZip(const fs::path& folder, const std::stop_token& stop) {
  ZipReader zip(folder / packageFile);
  // The first pass only checks, so a refused entry stops the work before the second pass writes
  // anything. Entries already renamed stay in place if a later one fails.
  const bool unpacked = zip.everyEntry([](const std::string&) { return true; }) &&
                        zip.everyEntry([&](const std::string& name) { return unpackEntry(zip, name, folder, stop); });
  std::error_code ignored;
  fs::remove(folder / entryDraftFile, ignored);
  fs::remove(folder / packageFile, ignored);
  engine::files::noteChange();
  return unpacked;
}
