/*
 * Small helpers over the engine's file layer and the standard filesystem; most report failure
 * through an empty or negative result, and a copy that breaks part way also logs why.
 */
#include "core/files.h"

#include <array>
#include <fstream>

#include "core/split.h"
#include "platform/engine/base/log.h"
#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist.h"

namespace fs = std::filesystem;

namespace Utility {
namespace {

int copyFailed(std::string_view why) {
  engine::writeLog(why);
  return -1;
}

int copyInto(std::ifstream& input, const fs::path& destination) {
  std::ofstream output(destination, std::ios::binary);
  if (!output) return -1;

  std::array<char, 16384> block;
  // A short last read sets the fail bit but not the bad bit, and gcount tells how much to write:
  // 20000 bytes go out as 16384 and then 3616.
  while (!input.eof()) {
    if (input.read(block.data(), block.size()).bad()) return copyFailed("Error reading source file.");
    if (!output.write(block.data(), input.gcount())) return copyFailed("Error writing destination file.");
  }
  // Closing flushes the buffer, so a write error may show only here.
  output.close();
  return output ? 0 : copyFailed("Error closing destination file.");
}

}  // namespace

bool isExistFile(std::string_view name, bool isFullPath) {
  if (name.empty()) return false;
  if (!isFullPath) return engine::files::holdsBytes(name);
  std::error_code error;
  // On error the size is the largest value, not zero, so the error must be tested too.
  return fs::file_size(name, error) > 0 && !error;
}

std::vector<std::string> readCSVFile(std::string_view name) {
  return splitLines(engine::files::read(name).value_or(""));
}

std::string getActSetPath(std::string_view scriptFile) {
  const auto script = engine::cachedPlist(scriptFile);
  // The first section present decides, even when its path is empty.
  for (const char* section : {"effectPlay", "animation", "roleHead"}) {
    if (script->has(section)) return (*script)[section]["actSetPath"].text();
  }
  return {};
}

void removeFile(std::string_view recordName) {
  engine::files::removeLater(engine::files::writableFolder() / (std::string(recordName) + "_"));
}

int cpfile(const fs::path& source, const fs::path& destination) {
  std::ifstream input(source, std::ios::binary);
  if (!input) return -1;
  const int copied = copyInto(input, destination);
  // Even a copy that failed part way has left a file.
  engine::files::noteChange();
  return copied;
}

bool createDirectory(const fs::path& path) {
  std::error_code ignored;
  fs::create_directory(path, ignored);
  // Creating a folder that already exists reports false, so the answer comes from looking
  // afterwards.
  return fs::is_directory(path, ignored);
}

}  // namespace Utility
