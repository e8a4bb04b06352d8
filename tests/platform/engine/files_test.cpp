#include "platform/engine/resource/files.h"

#include <gtest/gtest.h>

#include "platform/engine/base/service.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Files, TheStrongestSearchPathThatHasTheFileWins) {
  const TempFolder shipped, downloads;
  for (const char* name : {"all", "both shipped", "plain"}) shipped.write(name, "plain");
  for (const char* name : {"brand/all", "brand/both shipped"}) shipped.write(name, "brand");
  downloads.write("all", "download");
  files::setResourceFolder(shipped.path());
  files::searchFirst("brand/");
  files::searchFirst(downloads.path());

  EXPECT_EQ(files::read("all"), "download");
  EXPECT_EQ(files::read("both shipped"), "brand");
  EXPECT_EQ(files::read("plain"), "plain");
  EXPECT_EQ(files::read((shipped.path() / "all").string()), "plain");

  files::searchFirst("brand/");
  EXPECT_EQ(files::read("all"), "brand");
  EXPECT_EQ(files::searchPaths().size(), 2);
}

TEST(Files, OnlyRegularFilesAreFound) {
  const MountedFolder folder;
  folder.write("inner/empty", "");
  EXPECT_EQ(files::read("inner/empty"), "");
  for (const auto name : {""sv, "inner"sv, "absent"sv, "inner/empty\0.png"sv}) {
    EXPECT_FALSE(files::exists(name)) << name;
    EXPECT_FALSE(files::read(name)) << name;
  }
}

TEST(Files, WritingReplacesAFileWholeOrNotAtAll) {
  const TempFolder folder;
  EXPECT_TRUE(files::write(folder.path() / "new/record", "a longer first text"));
  EXPECT_TRUE(files::write(folder.path() / "new/record", "b\0c"sv));
  EXPECT_EQ(folder.read("new/record"), "b\0c"sv);

  EXPECT_FALSE(files::write(folder.path() / "new", "a folder is in the way"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, WhileFindingOnceANameIsLookedForOnDiskOnceUntilAWriteOrAFolderChanges) {
  const MountedFolder folder;
  const TempFolder other;
  {
    const files::FindOnce findOnce;
    EXPECT_FALSE(files::exists("late"));
    folder.write("late", "here");
    EXPECT_FALSE(files::exists("late"));
    { const files::FindOnce inner; }
    EXPECT_FALSE(files::exists("late")) << "an inner one leaves the answers";
    EXPECT_TRUE(files::write(folder.path() / "record", "written"));
    EXPECT_EQ(files::read("late"), "here");

    folder.write("moved", "first");
    other.write("moved", "second");
    EXPECT_EQ(files::read("moved"), "first");
    files::searchFirst(other.path());
    EXPECT_EQ(files::read("moved"), "second");
    folder.write("gone later", "");
    EXPECT_TRUE(files::exists("gone later"));
  }
  std::filesystem::remove(folder.path() / "gone later");
  EXPECT_FALSE(files::exists("gone later"));
}

TEST(Files, WhileFindingOnceAPlaceIsNotSearchedInAFolderThatItLacksUntilAWrite) {
  const TempFolder shipped, downloads;
  for (const char* name : {"images/a.png", "images/b.png", "sounds/a.wav"}) shipped.write(name, "shipped");
  downloads.write("sounds/a.wav", "downloaded");
  files::setResourceFolder(shipped.path());
  files::searchFirst(downloads.path());
  {
    const files::FindOnce findOnce;
    EXPECT_EQ(files::read("images/a.png"), "shipped");
    EXPECT_EQ(files::read("sounds/a.wav"), "downloaded");
    downloads.write("images/b.png", "downloaded");
    EXPECT_EQ(files::read("images/b.png"), "shipped") << "the downloads had no pictures when first asked";
    EXPECT_TRUE(files::write(downloads.path() / "images/c.png", "downloaded"));
    EXPECT_EQ(files::read("images/b.png"), "downloaded");
    files::setSearchPaths({"absent/"});
    EXPECT_EQ(files::read("sounds/a.wav"), "shipped");
    EXPECT_EQ(files::read("images/a.png"), "shipped");
  }
  files::searchFirst(downloads.path());
  EXPECT_EQ(files::read("sounds/a.wav"), "downloaded");
}

TEST(Files, AShutdownForgetsTheFolders) {
  const MountedFolder folder;
  shutDownServices();
  EXPECT_TRUE(files::searchPaths().empty());
  EXPECT_TRUE(files::writableFolder().empty());
}

}  // namespace
}  // namespace engine
