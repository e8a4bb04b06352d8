/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents at the end. `mount` points the engine's search path and its writable folder there,
 * after which the game's files and a test's own meet in one place.
 */
#include "tests/support/engine/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "stormrank-XXXXXX";
  // `mkdtemp` fills in the X's within `pattern` itself, so `path_` can be taken only afterwards.
  EXPECT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
  path_ = pattern;
}

// The game hands its files to the disk writer: a test sees them, and puts its own, once the writer is done.

TempFolder::~TempFolder() {
  engine::files::waitForWrites();
  // With an error code given, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(std::string_view name, std::string_view bytes) const {
  engine::files::waitForWrites();
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  EXPECT_TRUE(std::ofstream(file, std::ios::binary) << bytes) << file;
  return file;
}

std::string TempFolder::read(std::string_view name) const {
  engine::files::waitForWrites();
  // An absolute name replaces `path_` in the join, so a full path that `write` answered works here
  // too.
  return engine::files::read((path_ / name).string()).value_or("");
}

void TempFolder::mount() const {
  engine::files::searchFirst(path_);
  engine::files::setWritableFolder(path_);
}

bool foundInAFrame(std::string_view name) {
  const engine::files::FindOnce frame;
  return engine::files::exists(name);
}

std::string plistText(std::string_view entries) {
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>{}</dict></plist>)", entries);
}
