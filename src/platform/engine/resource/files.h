#pragma once

#include <cstddef>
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

/// Counts the changes of the folders, and of the files in them that the game makes (those written through `write`,
/// and those that `noteChange` is told of), on any thread: while it stays the same, a name that was found means the
/// same file.
std::uint64_t changes();

/// Counts a file that the game has added, removed or renamed in a searched folder other than through `write`, once
/// that is done: the disk writer's steps, an unpacked update, a copy.
void noteChange();

/// While one lives, a name that its thread looks for is looked for on disk once, and answered the same after, by it
/// and by the ones that its thread makes after it, for as long as `changes()` stays the same: building a frame asks
/// for the same layouts and pictures again and again, and so does the frame after it. So is whether each place has a
/// name's first folder, and a place without it is not searched for names in it. A file that something other than the
/// game puts there or takes away is seen after the next change. One made while another lives does nothing.
class FindOnce {
 public:
  FindOnce();
  ~FindOnce();
  FindOnce(const FindOnce&) = delete;
  FindOnce& operator=(const FindOnce&) = delete;

 private:
  bool owns_ = false;
};

/// A thread that has answers for more names than this forgets them all: a long session names a picture for nearly
/// every item, figure and face in the game.
inline constexpr std::size_t mostNamesKept = 8192;

bool exists(std::string_view name);
/// Whether the file of that name holds anything: an empty one is there, but does not.
bool holdsBytes(std::string_view name);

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

/// What the main thread asked of the disk since the process started: the
/// files it wrote through `write` and their syncs, and the status calls of looking for names.
struct DiskWork {
  std::uint64_t files = 0;
  std::uint64_t syncs = 0;
  std::uint64_t looks = 0;
};
DiskWork mainThreadDiskWork();

}  // namespace engine::files
