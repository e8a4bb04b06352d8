/*
 * Checks the parsing of values written as text in data files, and the helpers that copy, remove
 * and find files on disk. The parsing tests need no set-up and pin what happens to missing,
 * fractional and oversized numbers. The file tests work in a temporary folder that is mounted for
 * the engine, so its look-ups find what a test writes there.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/dictionary.h"
#include "core/files.h"
#include "platform/engine/resource/disk_writer.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace Utility;
using engine::Color4, engine::Plist, engine::Point, engine::Rect;
namespace fs = std::filesystem;

TEST(Dictionary, BothSpellingsOfARectangleAreRead) {
  for (const char* text : {"{12,34,56,78}", "{{12, 34}, {56, 78}}"}) {
    EXPECT_EQ(bracedRectFromString(text), (Rect{{12, 34}, {56, 78}})) << text;
  }
  // A missing fourth number reads as zero.
  EXPECT_EQ(rectFromeString("1,2,3"), (Rect{{1, 2}, {3, 0}}));
}

TEST(Dictionary, TheBracedFormsDropTheirFirstCharacterWhateverItIs) {
  EXPECT_EQ(pointFromString("{12, 34}"), (Point{12, 34}));
  // The first character is dropped unread, so without a brace 12 loses its 1 and becomes 2.
  EXPECT_EQ(pointFromString("12,34"), (Point{2, 34}));
  EXPECT_EQ(pointFromString(""), Point{});
  // Fractions are cut towards zero: -2.7 becomes -2, not -3.
  EXPECT_EQ(pointToString({3.9f, -2.7f}), "{3,-2}");
}

TEST(Dictionary, ColourComponentsKeepTheirLowBitsAndTheLastValueOfAKeyWins) {
  Plist dict;
  addObjToDict("tint", "{1,1,1,1}", dict);
  addObjToDict("tint", "{255.9,-4,0,300}", dict);
  // 300 is 256 + 44, so 44 remains of it. The negative component becomes 0, and the earlier entry
  // of ones has been replaced.
  EXPECT_EQ(bracedRgbaForKey("tint", dict), (Color4{255, 0, 0, 44}));
  EXPECT_EQ(bracedRgbaForKey("absent", dict), Color4{});
}

// Opening the folder takes a descriptor too, and it is counted each time. The result therefore
// serves for comparing two counts, not as an exact number.
std::ptrdiff_t openFileCount() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

TEST(Files, CopyingKeepsEveryByteAndFailuresSaySoAndCloseTheirFiles) {
  const MountedFolder folder;
  // Leading zero bytes would end the copy at once if the content were handled as a C string.
  const std::string bytes = std::string(40000, '\0') + "end";
  EXPECT_EQ(cpfile(folder.write("a", bytes), folder.path() / "b"), 0);
  EXPECT_EQ(folder.read("b"), bytes);

  const auto openBefore = openFileCount();
  EXPECT_EQ(cpfile(folder.path() / "absent", folder.path() / "c"), -1);
  EXPECT_FALSE(fs::exists(folder.path() / "c"));
  // Writing to this Linux device fails for lack of space. One byte can wait in a buffer, so the
  // error may appear only when it is flushed or the file is closed.
  EXPECT_EQ(cpfile(folder.write("short", "x"), "/dev/full"), -1);
  // A folder as the source can be opened on Linux, but reading from it fails.
  EXPECT_EQ(cpfile(folder.path(), folder.path() / "d"), -1);
  EXPECT_EQ(cpfile(folder.path() / "a", folder.path() / "absent/e"), -1);
  EXPECT_EQ(openFileCount(), openBefore);
}

TEST(Files, ACopyIsFoundByTheNextFrame) {
  const MountedFolder folder;
  // Looking before the copy exists matters: a remembered miss must not hide the new file.
  EXPECT_FALSE(foundInAFrame("b"));
  EXPECT_EQ(cpfile(folder.write("a", "x"), folder.path() / "b"), 0);
  EXPECT_TRUE(foundInAFrame("b"));
}

TEST(Files, NewFoldersHonourTheCreationMask) {
  const MountedFolder folder;
  // The mask belongs to the whole process, so it is put back before the checks.
  const mode_t previous = umask(022);
  EXPECT_TRUE(createDirectory(folder.path() / "made"));
  // A folder that already exists counts as success, but a plain file of that name does not.
  EXPECT_TRUE(createDirectory(folder.path() / "made"));
  umask(previous);
  EXPECT_EQ(fs::status(folder.path() / "made").permissions() & fs::perms::others_write, fs::perms::none);
  EXPECT_FALSE(createDirectory(folder.write("file", "x")));
}

TEST(Files, RemovingARecordLeavesItsBackup) {
  const MountedFolder folder;
  folder.write("base_", "x");
  folder.write("base__bak", "x");
  // The name is given without its trailing underscore, which removeFile adds.
  removeFile("base");
  engine::files::waitForWrites();
  EXPECT_FALSE(isExistFile("base_"));
  EXPECT_TRUE(isExistFile("base__bak"));
}

TEST(Files, TheFirstSectionThatAScriptHasNamesItsActionSet) {
  const MountedFolder folder;
  folder.write("hit.plist", plistText("<key>roleHead</key><dict><key>actSetPath</key><string>head</string></dict>"
                                      "<key>animation</key><dict><key>actSetPath</key><string>body</string></dict>"));
  // The animation section is preferred although roleHead stands first in the file.
  EXPECT_EQ(getActSetPath("hit.plist"), "body");
  EXPECT_EQ(getActSetPath("absent.plist"), "");
}

}  // namespace
