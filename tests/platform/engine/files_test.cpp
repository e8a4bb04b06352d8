/*
 * Checks how a name is turned into a file on disk, using temporary folders with real files. The
 * resource folder, the search paths and the remembered answers outlast a single call, so a test
 * sets up its folders before it asks for a name. Remembering is tested by changing the disk in two
 * ways: through the folder helper, which the lookup does not hear of, and through files::write,
 * which makes it forget.
 */
#include "platform/engine/resource/files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/base/service.h"
#include "platform/engine/resource/disk_writer.h"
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
  // A later call goes in front of an earlier one, so the order is now downloads, then brand/
  // inside the resource folder, then the resource folder itself.
  files::searchFirst(downloads.path());

  EXPECT_EQ(files::read("all"), "download");
  EXPECT_EQ(files::read("both shipped"), "brand");
  EXPECT_EQ(files::read("plain"), "plain");
  EXPECT_EQ(files::read((shipped.path() / "all").string()), "plain");

  files::searchFirst("brand/");
  EXPECT_EQ(files::read("all"), "brand");
  // Naming a path again moves it to the front instead of adding a second entry, and the resource
  // folder is not counted.
  EXPECT_EQ(files::searchPaths().size(), 2);
}

TEST(Files, OnlyRegularFilesAreFound) {
  const MountedFolder folder;
  folder.write("inner/empty", "");
  folder.write("inner/full", "x");
  EXPECT_EQ(files::read("inner/empty"), "");
  EXPECT_FALSE(files::holdsBytes("inner/empty"));
  EXPECT_TRUE(files::holdsBytes("inner/full"));
  // The sv suffix keeps the null inside the last name. A lookup that cut the name there would
  // wrongly find inner/empty.
  for (const auto name : {""sv, "inner"sv, "absent"sv, "inner/empty\0.png"sv}) {
    EXPECT_FALSE(files::exists(name)) << name;
    EXPECT_FALSE(files::holdsBytes(name)) << name;
    EXPECT_FALSE(files::read(name)) << name;
  }
}

TEST(Files, WritingReplacesAFileWholeOrNotAtAll) {
  const TempFolder folder;
  EXPECT_TRUE(files::write(folder.path() / "new/record", "a longer first text"));
  // The second text is shorter than the first, so bytes left from the old file would show, and its
  // null shows that the length comes from the view.
  EXPECT_TRUE(files::write(folder.path() / "new/record", "b\0c"sv));
  EXPECT_EQ(folder.read("new/record"), "b\0c"sv);

  EXPECT_FALSE(files::write(folder.path() / "new", "a folder is in the way"));
  // One entry, the folder itself, means that the failed write left no half-made file beside its
  // target.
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
    // A write that the lookup hears of makes the new images folder count, so b.png, put there
    // earlier, is found too.
    EXPECT_TRUE(files::write(downloads.path() / "images/c.png", "downloaded"));
    EXPECT_EQ(files::read("images/b.png"), "downloaded");
    files::setSearchPaths({"absent/"});
    EXPECT_EQ(files::read("sounds/a.wav"), "shipped");
    EXPECT_EQ(files::read("images/a.png"), "shipped");
  }
  files::searchFirst(downloads.path());
  EXPECT_EQ(files::read("sounds/a.wav"), "downloaded");
}

TEST(Files, AFrameAsksTheDiskNothingThatTheFramesBeforeAskedUntilTheGameChangesItsFolders) {
  const MountedFolder folder;
  folder.write("images/kept.png", "");
  folder.write("spare", "");
  EXPECT_TRUE(foundInAFrame("images/kept.png"));
  EXPECT_FALSE(foundInAFrame("images/late.png"));
  // Taken once a found and a missing name have both been asked for. The frames after it must add
  // no look, not even for the file's size.
  const std::uint64_t looks = files::mainThreadDiskWork().looks;
  EXPECT_TRUE(foundInAFrame("images/kept.png"));
  EXPECT_FALSE(foundInAFrame("images/late.png"));
  {
    const files::FindOnce frame;
    EXPECT_FALSE(files::holdsBytes("images/kept.png"));
  }
  EXPECT_EQ(files::mainThreadDiskWork().looks, looks);

  const std::pair<std::string_view, std::function<void()>> ways[] = {
      {"a write", [&] { files::write(folder.path() / "record", "x"); }},
      {"a removal by the writer", [&] { files::removeLater(folder.path() / "record"); }},
      {"a file set aside by the writer", [&] { files::renameLater(folder.path() / "spare", folder.path() / "aside"); }},
      {"a change told of", [] { files::noteChange(); }},
      {"the search paths set again", [] { files::setSearchPaths(files::searchPaths()); }},
  };
  // What the lookup still believes about late.png. It flips on each pass, so the ways meet in turn
  // a file that appears and one that vanishes.
  bool there = false;
  for (const auto& [way, change] : ways) {
    // Behind the game's back, as another program would.
    if (there) {
      std::filesystem::remove(folder.path() / "images/late.png");
    } else {
      folder.write("images/late.png", "");
    }
    EXPECT_EQ(foundInAFrame("images/late.png"), there) << way;
    change();
    // The writer does the later removal and renaming, so the next frame may ask only once they are
    // through.
    files::waitForWrites();
    there = !there;
    EXPECT_EQ(foundInAFrame("images/late.png"), there) << way;
    EXPECT_TRUE(foundInAFrame("images/kept.png")) << way;
  }
}

TEST(Files, AThreadThatHasFoundManyNamesForgetsThemAll) {
  const MountedFolder folder;
  EXPECT_FALSE(foundInAFrame("late"));
  folder.write("late", "");
  {
    const files::FindOnce frame;
    // Together with "late" these names go past the limit, so the remembered absence of "late" is
    // dropped without a write.
    for (std::size_t name = 0; name < files::mostNamesKept; ++name) files::exists(fmt::format("absent {}", name));
  }
  EXPECT_TRUE(foundInAFrame("late"));
}

TEST(Files, AShutdownForgetsTheFolders) {
  const MountedFolder folder;
  shutDownServices();
  EXPECT_TRUE(files::searchPaths().empty());
  EXPECT_TRUE(files::writableFolder().empty());
}

}  // namespace
}  // namespace engine
