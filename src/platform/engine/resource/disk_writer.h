#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/resource/files.h"

/// Disk work that the main thread hands to a thread of its own: a phone's storage can take tens of milliseconds to
/// sync a file, and a frame has sixteen. The writer does what it is given one step at a time, in the order given, and
/// what is handed over reads back at once through `readLatest` and `existsLatest`, long before it is on disk. Looking
/// for a name (`find`) sees each step once it is done.
///
/// All of it is for the main thread. Whatever was handed over is on disk once `waitForWrites` returns, which going to
/// the background and the end of the game wait for.
namespace engine::files {

/// Replaces the file as `write` does: it is never seen half written, even after a crash. A write of a path that is
/// handed over again before its turn comes is left out. One that fails is logged, and the path reads as handed over
/// until the next write of it.
void writeLater(const std::filesystem::path& path, std::string bytes, Access access = Access::usual);
/// The same with bytes that `make` makes on the writer's thread, for a file whose making is work of its own, as a large
/// record's: what it takes must not change until it has run. A read of the path before then makes them where it is
/// asked, once for both.
void writeLater(const std::filesystem::path& path, std::function<std::string()> make, Access access = Access::usual);
void removeLater(const std::filesystem::path& path);
/// Sets a file aside under another name; it is gone from its own at once.
void renameLater(const std::filesystem::path& from, const std::filesystem::path& to);
/// Any other step, in its place among the others, on the writer's thread. One that adds, removes or renames a file
/// tells `noteChange`.
void doLater(std::function<void()> step);

/// The bytes last handed over for a full path, else those on disk.
std::optional<std::string> readLatest(const std::filesystem::path& path);
bool existsLatest(const std::filesystem::path& path);

/// Returns once everything handed over is done, and the writer's thread has ended.
void waitForWrites();

/// How many of the files handed over had their bytes made on the main thread: by the caller, or by a read that came
/// before the writer had made them.
std::uint64_t filesMadeOnMainThread();

}  // namespace engine::files
