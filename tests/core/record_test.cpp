/*
 * Pins down how a Record keeps its values: the text its file holds, what broken input reads back
 * as, and when a change reaches the disk. The tests work in a mounted folder, where the record
 * base is the file base_, with base_damaged and base_.part beside it; info_bak and mail_bak appear
 * as copies. Saves pass through a background writer, so a change can be read through a new Record
 * before the disk has it. Tests that swap files, limits or permissions, or that fork, first call
 * waitForWrites so that no queued save runs under the wrong conditions.
 */
#include "core/store/record.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include "core/files.h"
#include "platform/engine/base/random.h"
#include "platform/engine/resource/disk_writer.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so the folder is mounted before the body runs and
// tests can reuse names such as base and mail.
class RecordFile : public testing::Test {
 protected:
  MountedFolder folder;
};

TEST_F(RecordFile, KeepsTypedValuesInTheOrderInWhichTheyWereFirstSet) {
  Record record("base");
  // Opening alone already makes the file, with an empty root, before a value is set.
  EXPECT_THAT(folder.read("base_"), HasSubstr("<RecordRoot></RecordRoot>"));
  record.setIntegerForKey("acctype", 5);
  record.setBoolForKey("sound", true);
  record.setFloatForKey("ratio", 1.25F);
  // A second set replaces the value in place: acctype goes from 5 to -3 but stays ahead of sound
  // and ratio.
  record.setIntegerForKey("acctype", -3);
  EXPECT_THAT(folder.read("base_"),
              HasSubstr("<RecordRoot><acctype>-3</acctype><sound>true</sound><ratio>1.250000</ratio></RecordRoot>"));
  // 1.25 has an exact binary form and fits into the six decimals written, so an exact comparison
  // holds.
  EXPECT_EQ(Record("base").getDoubleForKey("ratio"), 1.25);

  // Takes the record's name, not the file name base_; a Record opened afterwards must start
  // without the old keys.
  Utility::removeFile("base");
  EXPECT_FALSE(Record("base").isExistNode("acctype"));
}

TEST_F(RecordFile, ReadsWhatACutFileStillHolds) {
  // The text stops inside the value of d, with no closing tags after it, and what stands before
  // the cut must still be readable. The key a occurs twice: the first one wins, and 12px is read
  // as far as its digits go, giving 12.
  folder.write("base_", "<RecordRoot><a>12px</a><a>7</a><b>TRUE</b><c>1</c><empty/><size>2000000000</size><d>cu");
  const Record record("base");
  EXPECT_EQ(record.getIntegerForKey("a"), 12);
  // Booleans match just the lowercase word that setBoolForKey writes, so TRUE here and 1 below
  // both read as false.
  EXPECT_FALSE(record.getBoolForKey("b"));
  EXPECT_FALSE(record.getBoolForKey("c"));
  EXPECT_TRUE(record.isExistNode("empty"));
  // The stored two billion must come back as at most 10,000, which bounds a loop or an allocation
  // sized by a count.
  EXPECT_LE(record.getCountForKey("size"), 10'000);
}

TEST_F(RecordFile, AnyTextSurvivesOverwritingAndSparesItsNeighbours) {
  // Pairs of what is written and what must be read. XML cannot hold the characters 0 and 1, so
  // each becomes U+FFFD; the explicit length 4 keeps the zero byte from ending the string. Broken
  // UTF-8 is replaced byte by byte: the overlong pair C0 BC gives two marks, and so do E9 BE, the
  // first two bytes of a three-byte character.
  const std::pair<std::string, std::string> cases[] = {
      {"a & b <c> &amp; ]]>", "a & b <c> &amp; ]]>"},
      {" \t龙🐉\r\n ", " \t龙🐉\r\n "},
      {std::string("a\0\x01z", 4), "a\uFFFD\uFFFDz"},
      {"\xC0\xBCz\xE9\xBE", "\uFFFD\uFFFDz\uFFFD\uFFFD"},
  };
  for (const auto& [written, read] : cases) {
    // The same record is reopened in each round, so every text after the first overwrites one of
    // another length, and the key after it shows whether the neighbour was damaged.
    Record record("mail");
    record.setStringForKey("text", written);
    record.setStringForKey("after", "龙&");
    EXPECT_EQ(Record("mail").getStringForKey("text"), read);
    EXPECT_EQ(Record("mail").getStringForKey("after"), "龙&");
  }
}

TEST_F(RecordFile, ARecordParsedAheadOpensWithWhatWasWrittenSince) {
  Record("config").setIntegerForKey("ver", 1);
  Record::parseAhead("config");
  EXPECT_EQ(Record("config").getIntegerForKey("ver"), 1);

  // This record is open before the file is parsed ahead, and its change comes after. The parsed
  // copy still says 1, so the next opening must notice that it is stale and give 2.
  Record opened("config");
  Record::parseAhead("config");
  opened.setIntegerForKey("ver", 2);
  EXPECT_EQ(Record("config").getIntegerForKey("ver"), 2);

  // One whose file went bad before it was opened is still set aside.
  engine::files::waitForWrites();
  // Queued saves have to be finished by now; one landing later would replace the bad text with ver
  // 2.
  folder.write("config_", "not a record");
  Record::parseAhead("config");
  EXPECT_FALSE(Record("config").isExistNode("ver"));
  EXPECT_EQ(folder.read("config_damaged"), "not a record");
}

TEST_F(RecordFile, AnUnreadableFileIsSetAsideAndLaterValuesAreKept) {
  folder.write("base_", "not a record");
  // Opening moves the bad text to base_damaged and starts an empty record, so the value set here
  // has a file to go to.
  Record("base").setIntegerForKey("acctype", 2);
  EXPECT_EQ(Record("base").getIntegerForKey("acctype"), 2);
  EXPECT_EQ(folder.read("base_damaged"), "not a record");
}

TEST_F(RecordFile, OneOpenedForReadingMakesNoFileUntilAValueIsSet) {
  // The plain constructor makes a file at once, while forReading must leave the folder as it was.
  EXPECT_FALSE(Record::forReading("mail").isExistNode("a"));
  EXPECT_FALSE(Record::exists("mail"));

  folder.write("mail_", "<RecordRoot><a>1</a></RecordRoot>");
  EXPECT_EQ(Record::forReading("mail").getIntegerForKey("a"), 1);
  folder.write("mail_", "not a record");
  Record damaged = Record::forReading("mail");
  EXPECT_FALSE(damaged.isExistNode("a"));
  EXPECT_FALSE(Record::exists("mail")) << "set aside, and no empty one in its place";

  // The first set makes the file that forReading left out, and the copy set aside earlier must
  // still hold its own text.
  damaged.setIntegerForKey("b", 2);
  EXPECT_EQ(Record("mail").getIntegerForKey("b"), 2);
  EXPECT_EQ(folder.read("mail_damaged"), "not a record");
}

TEST_F(RecordFile, ABatchIsWrittenWhenTheOutermostOneEnds) {
  Record record("config");
  {
    // The batch lasts as long as this variable. Without a name it would end at its own semicolon
    // and hold nothing back.
    const Record::Batch outer(record);
    {
      const Record::Batch inner(record);
      record.setIntegerForKey("a", 1);
    }
    // The inner batch has ended, yet a second Record of the same name must not see the change
    // until the outer one ends too.
    EXPECT_FALSE(Record("config").isExistNode("a"));
  }
  EXPECT_EQ(Record("config").getIntegerForKey("a"), 1);
}

TEST_F(RecordFile, OpeningMakesOnlyTheWorkingFileAndASaveCopiesTheFileWithoutASuffix) {
  folder.write("info", "older");
  folder.write("mail_bak", "a copy of long ago");
  Record("info");
  Record("mail");
  EXPECT_THAT(folder.read("info_") + folder.read("mail_"), HasSubstr("<RecordRoot></RecordRoot>"));
  EXPECT_FALSE(fs::exists(folder.path() / "info_bak"));
  EXPECT_EQ(folder.read("mail_bak"), "a copy of long ago");

  Record("info").setIntegerForKey("a", 1);
  Record("mail").setIntegerForKey("a", 1);
  // The first save copies the file without a suffix, so info_bak holds its text. There is no such
  // file for mail, and the old mail_bak must go instead of passing for a copy of it.
  EXPECT_EQ(folder.read("info_bak"), "older");
  EXPECT_FALSE(fs::exists(folder.path() / "mail_bak"));
}

/// Keeps the disk writer at one step until it ends.
class HeldWriter {
 public:
  HeldWriter() {
    // The step copies the shared pointer, so the flag stays alive even if the writer looks at it
    // after this object is gone.
    engine::files::doLater([released = released_] {
      while (!*released) std::this_thread::yield();
    });
  }
  // A copy would share the flag, and whichever object ended first would release the writer too
  // early.
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;
  // Lets the writer go on but does not wait for it, so a test that needs the result on disk still
  // calls waitForWrites afterwards.
  ~HeldWriter() { *released_ = true; }

 private:
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(RecordFile, AChangeReadsBackAtOnceAndReachesTheDiskInItsOrderOffTheMainThread) {
  // Reads the file as it stands on disk: with the writer held it still gives 1, while a new Record
  // already gives 2.
  const auto onDisk = [&] { return engine::files::read((folder.path() / "base_").string()).value_or(""); };
  const auto before = engine::files::mainThreadDiskWork();
  Record("base").setIntegerForKey("a", 1);
  engine::files::waitForWrites();
  {
    const HeldWriter held;
    Record("base").setIntegerForKey("a", 2);
    EXPECT_EQ(Record("base").getIntegerForKey("a"), 2);
    EXPECT_THAT(onDisk(), HasSubstr("<a>1</a>"));

    // The removal queues up behind the save of 2 and ahead of the save of b, yet the record must
    // count as gone at once.
    Utility::removeFile("base");
    EXPECT_FALSE(Record::exists("base"));
    Record("base").setIntegerForKey("b", 3);
    EXPECT_FALSE(Record("base").isExistNode("a"));
  }
  engine::files::waitForWrites();
  // Order shows here: had the removal run last, there would be no file, and had it been skipped, a
  // would still be in it.
  EXPECT_THAT(onDisk(), HasSubstr("<RecordRoot><b>3</b></RecordRoot>"));
  const auto after = engine::files::mainThreadDiskWork();
  EXPECT_EQ(after.files, before.files);
  EXPECT_EQ(after.syncs, before.syncs);

  // What the count counts.
  engine::files::write(folder.path() / "other", "x");
  // A write made directly on this thread raises the count by one, so the equal counts above do not
  // come from a counter that stands still.
  EXPECT_EQ(engine::files::mainThreadDiskWork().files, after.files + 1);
  EXPECT_GT(engine::files::mainThreadDiskWork().syncs, after.syncs);
}

// A save hands the values over as they are, and the writer makes the file's text of them on its own thread while the
// record goes on changing: the config alone holds thousands of keys. A read before it has reads them at once all the
// same.
TEST_F(RecordFile, ASaveIsMadeIntoTextOffTheMainThreadWhileTheRecordGoesOnChanging) {
  Record record("config");
  engine::files::waitForWrites();
  const auto madeBefore = engine::files::filesMadeOnMainThread();
  for (int key = 0; key < 500; ++key) record.setIntegerForKey(fmt::format("key{}", key), key);
  {
    const HeldWriter held;
    record.setIntegerForKey("key0", -1);
    record.setStringForKey("last", "a & b");
    EXPECT_EQ(engine::files::filesMadeOnMainThread(), madeBefore);
    // The writer is held, so opening the record has to turn the waiting values into text on this
    // thread, which accounts for the single step in the count below.
    const Record early("config");
    EXPECT_EQ(early.getIntegerForKey("key0"), -1);
    EXPECT_EQ(engine::files::filesMadeOnMainThread(), madeBefore + 1) << "the read made them";
    // Set after that read, so the text made for it is out of date; the writer must make a new one,
    // without raising the main thread's count.
    record.setIntegerForKey("key1", -1);
  }
  engine::files::waitForWrites();
  EXPECT_EQ(engine::files::filesMadeOnMainThread(), madeBefore + 1);
  const Record stored("config");
  // Starts at 2 because key0 and key1 were changed to -1.
  for (int key = 2; key < 500; ++key) ASSERT_EQ(stored.getIntegerForKey(fmt::format("key{}", key)), key);
  EXPECT_EQ(stored.getIntegerForKey("key0"), -1);
  EXPECT_EQ(stored.getIntegerForKey("key1"), -1);
  EXPECT_EQ(stored.getStringForKey("last"), "a & b");
}

TEST_F(RecordFile, AFullDiskOrAFolderThatRefusesFilesLosesNothing) {
  Record record("base");
  record.setStringForKey("name", "old");
  engine::files::waitForWrites();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Twenty bytes are fewer than the 25 of an empty root element, so no save fits. The hard limit
  // is kept, since an ordinary process could not raise it again.
  const rlimit full{20, usual.rlim_max};
  // The default action of SIGXFSZ ends the process; once it is ignored, the write fails with an
  // error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  record.setStringForKey("name", "new");
  // The save has to fail before the limit is lifted, or it might run late and succeed.
  engine::files::waitForWrites();
  setrlimit(RLIMIT_FSIZE, &usual);
  // The game goes on with what the player set, and the disk keeps the last whole file.
  EXPECT_EQ(Record("base").getStringForKey("name"), "new");
  EXPECT_THAT(folder.read("base_"), HasSubstr("<name>old</name>"));

  // Permissions do not stop the superuser, so the way is also blocked by a folder in the draft's place.
  folder.write("base_.part/blocker", "");
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  record.setStringForKey("name", "newer");
  engine::files::waitForWrites();
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_THAT(folder.read("base_"), HasSubstr("<name>old</name>"));

  fs::remove_all(folder.path() / "base_.part");
  // The way is clear again, and the next change must be written despite the two failures before
  // it.
  record.setStringForKey("name", "newest");
  EXPECT_THAT(folder.read("base_"), HasSubstr("<name>newest</name>"));
}

TEST_F(RecordFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValue) {
  // The lengths differ as well as the letters, so a cut or mixed text would equal neither value.
  const std::string values[] = {std::string(2000, 'a'), std::string(3000, 'b')};
  Record("base").setStringForKey("text", values[0]);
  // A child has none of its parent's threads: the writer must have none.
  engine::files::waitForWrites();
  for (int round = 0; round < 60; ++round) {
    // The added 1 keeps the delay above zero: ualarm with 0 sets no alarm, and the child would
    // never end.
    const int microseconds = 1 + engine::randomSource().below(8000);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Record record("base");
      ualarm(microseconds, 0);
      // Turns between the two values, starting with the one not yet stored, until SIGALRM kills
      // the process.
      for (bool turn = true;; turn = !turn) record.setStringForKey("text", values[turn]);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // Being ended by a signal shows that the child was stopped during its loop and did not leave
    // by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_THAT(Record("base").getStringForKey("text"), testing::AnyOfArray(values));
  }
}

TEST_F(RecordFile, ASecretIsSealedUnderAKeyThatOnlyTheOwnerReads) {
  Record("info").setSecretForKey("accpwd", "hunter2");
  EXPECT_EQ(Record("info").getSecretForKey("accpwd"), "hunter2");
  EXPECT_THAT(folder.read("info_"), Not(HasSubstr("hunter2")));
  EXPECT_THAT(folder.read("info_"), Not(HasSubstr("68756e74657232")));
  // The comparison is exact, so a single permission for the group or for others fails it.
  EXPECT_EQ(fs::status(folder.path() / "record.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecordFile, ASecretThatCannotBeOpenedReadsAsEmpty) {
  Record record("info");
  record.setSecretForKey("accpwd", "hunter2");
  const auto sealed = record.getStringForKey("accpwd");
  auto flipped = sealed;
  // Picks a digit that differs from the present one: a final 0 becomes 1, and anything else
  // becomes 0.
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  for (const auto& text : {flipped, sealed.substr(1), sealed.substr(0, 20), std::string("hunter2")}) {
    record.setStringForKey("accpwd", text);
    EXPECT_EQ(record.getSecretForKey("accpwd"), "") << text;
  }

  // The sealed text is intact but stands under another key's name, so a secret cannot be moved
  // from one key to another.
  record.setStringForKey("rolepwd", sealed);
  EXPECT_EQ(record.getSecretForKey("rolepwd"), "");
  record.setStringForKey("accpwd", sealed);
  engine::files::waitForWrites();
  fs::remove(folder.path() / "record.key");
  // The text is whole and under its own name again; without the key file it must still read as
  // empty, even in the record that sealed it.
  EXPECT_EQ(record.getSecretForKey("accpwd"), "");
}

}  // namespace
