#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where resources are looked for and where the game may write.
///
/// A name is either absolute, or relative to each search path in turn and lastly to the resource folder. The folders
/// are set on the main thread and forgotten at shutdown; everything else is safe on any thread.
namespace engine::files {

/// The folder that the game was shipped with.
void setResourceFolder(std::filesystem::path folder);

/// The folder for records and downloads. It is not searched unless it is also made a search path.
void setWritableFolder(std::filesystem::path folder);
std::filesystem::path writableFolder();

/// Folders that take precedence over the resource folder, strongest first. A relative one lies inside that folder.
void setSearchPaths(std::vector<std::filesystem::path> folders);
std::vector<std::filesystem::path> searchPaths();

/// Puts `folder` before all other search paths, moving it there if it is one already.
void searchFirst(std::filesystem::path folder);

/// The full path of the first regular file of that name.
std::optional<std::filesystem::path> find(std::string_view name);

/// Counts the changes of the folders and the files written through `write`, on any thread: while it stays the same, a
/// name that was found means the same file.
std::uint64_t changes();

/// While one lives, a name that its thread looks for is looked for on disk once, and answered the same after: building
/// a frame asks for the same layouts and pictures again and again. So is whether each place has a name's first folder,
/// and a place without it is not searched for names in it. Writing through `write` or changing the folders forgets the
/// answers; one made while another lives does nothing.
class FindOnce {
 public:
  FindOnce();
  ~FindOnce();
  FindOnce(const FindOnce&) = delete;
  FindOnce& operator=(const FindOnce&) = delete;

 private:
  bool owns_ = false;
};
bool exists(std::string_view name);

/// The whole file. A missing one is not reported: only the caller knows whether it was needed.
std::optional<std::string> read(std::string_view name);

/// The whole file at a full path, as the disk has it now: what a `FindOnce` remembers does not count.
std::optional<std::string> readFresh(const std::filesystem::path& path);

enum class Access { usual, ownerOnly };

/// What `write` adds to a file's name until the file is whole.
inline constexpr std::string_view draftSuffix = ".part";

/// Replaces the file at a full path, making its folders. It is never seen half written, even after a crash. It waits
/// for the storage to sync it: the main thread hands its files to `writeLater` (disk_writer.h) instead.
bool write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::usual);

/// Whether the caller is on the main thread, the one that sets the writable folder.
bool onMainThread();

/// What `write` did on the main thread since the process started.
struct DiskWork {
  std::uint64_t files = 0;
  std::uint64_t syncs = 0;
};
DiskWork mainThreadDiskWork();

}  // namespace engine::files
