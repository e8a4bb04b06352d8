/*
 * Checks how a word is found by file and key, how its marks are filled, and which of several files
 * or wordings wins. The lookup tests write small word files into a mounted folder; PackWords
 * instead reads the English files of the pack itself and checks their grammar.
 */
#include "core/words.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/localized_files.h"
#include "platform/engine/base/log.h"
#include "platform/engine/resource/files.h"
#include "sandbox/host/device/java_side.h"
#include "sandbox/paths.h"
#include "tests/support/engine/temp_folder.h"

namespace {

// The texts go in unescaped, so words given here must not contain an ampersand or an opening angle
// bracket.
std::string wordFile(const std::map<std::string, std::string>& words) {
  std::string entries;
  for (const auto& [key, text] : words) entries += fmt::format("<key>{}</key><string>{}</string>", key, text);
  return plistText(entries);
}

class Words : public testing::Test {
 protected:
  MountedFolder folder;
};

TEST(FillMarks, InsertedTextIsNotSearchedAndSpareMarksStay) {
  EXPECT_EQ(fillMarks("@ won @ gold, @", "a@b", 50), "a@b won 50 gold, @");
  // Two marks take the first two values, and the 3 is left over.
  EXPECT_EQ(fillMarks("@/@", std::vector{1, 2, 3}), "1/2");
}

// A count in our English words may be 1, so none stands before a noun that would then be plural. The manor's news
// marks its count "#num#".
TEST(PackWords, ReadRightForACountOfOne) {
  // Finds a 1 before a plural noun, with at most one word between, as in 1 red diamonds. The word
  // in is excluded, so 1 in duels does not count as a mistake.
  const std::regex pluralOfOne(
      R"(\b1 ((?!in )\w+ )?(diamonds|crystals|rounds|tokens|stars|duels|prizes|stones|boosts|floors)\b)");
  const std::regex text("<string>([^<]*)</string>");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox::packFolder() / "word/en.lproj")) {
    std::ifstream in(entry.path());
    std::stringstream whole;
    whole << in.rdbuf();
    // Needs a name of its own: the regex iterators below point into this string for the whole
    // loop.
    const std::string content = whole.str();
    ++files;
    for (auto found = std::sregex_iterator(content.begin(), content.end(), text); found != std::sregex_iterator();
         ++found) {
      std::string filled = (*found)[1];
      std::ranges::replace(filled, '@', '1');
      filled = std::regex_replace(filled, std::regex("#num#"), "1");
      EXPECT_FALSE(std::regex_search(filled, pluralOfOne)) << entry.path().filename() << ": " << (*found)[1];
    }
  }
  // An empty folder would otherwise pass without a single text having been checked.
  EXPECT_GT(files, 0);
}

TEST_F(Words, ThePublishersWordingWinsUnlessItIsEmpty) {
  // Covers the order of choice. The _ravo wording beats the plain one, an empty _ravo counts as
  // absent, and _morvex is ignored on the default channel, so d, which has nothing else, is not
  // found.
  folder.write("word/en.lproj/test.plist", wordFile({{"a", "plain"},
                                                     {"a_ravo", "publisher @"},
                                                     {"a_morvex", "partner"},
                                                     {"b", "plain"},
                                                     {"b_ravo", ""},
                                                     {"b_morvex", "partner"},
                                                     {"c_ravo", "only"},
                                                     {"d_morvex", "partner"}}));
  EXPECT_EQ(word("test.plist", "a", 1), "publisher 1");
  EXPECT_EQ(word("test.plist", "b"), "plain");
  EXPECT_EQ(word("test.plist", "c"), "only");
  EXPECT_EQ(findWord("test.plist", "d"), std::nullopt);

  sandbox::javaSide().device.channel = 1156;
  EXPECT_EQ(word("test.plist", "a", 1), "publisher 1");
  // On this channel the _morvex wording comes between the two others: b has an empty _ravo, so
  // partner is taken before plain. For a, the filled _ravo still wins.
  EXPECT_EQ(word("test.plist", "b"), "partner");
}

TEST_F(Words, AMissingWordIsReportedAndItsFileIsTriedAgain) {
  std::vector<std::string> misses;
  engine::setMissListener([&](std::string_view miss) { misses.emplace_back(miss); });
  EXPECT_EQ(word("test.plist", "a"), "");
  // The file appears after the first miss, so a failed reading must not be remembered.
  folder.write("word/en.lproj/test.plist", wordFile({{"a", "late"}, {"blank", ""}}));
  EXPECT_EQ(word("test.plist", "a"), "late");
  EXPECT_EQ(word("test.plist", "blank"), "");
  // Taken off here because the listener refers to misses, which ends with this test.
  engine::setMissListener({});
  // One entry is expected: the blank word exists and is empty, which is not a miss.
  EXPECT_THAT(misses, testing::ElementsAre(testing::HasSubstr("test.plist/a")));
}

TEST_F(Words, ADownloadedFileWinsUnlessTheShippedOneWasReadFirst) {
  const TempFolder downloads;
  engine::files::setWritableFolder(downloads.path());
  for (const std::string name : {"test.plist", "names.plist"}) {
    folder.write("word/en.lproj/" + name, wordFile({{"a", "shipped"}}));
    downloads.write("word/en.lproj/" + name, wordFile({{"a", "downloaded"}}));
  }
  EXPECT_EQ(word("test.plist", "a"), "downloaded");
  // Has to come before the next line. This call reads the shipped names.plist, and word() then
  // keeps to that reading, while test.plist was first read through word() and came from the
  // downloads.
  EXPECT_EQ(Utility::getWordRanKey("names.plist"), "shipped");
  EXPECT_EQ(word("names.plist", "a"), "shipped");
}

TEST_F(Words, LocalizedCopiesAreFoundExceptForAlternativeCoats) {
  folder.write("localization/en.lproj/sign.png", "x");
  folder.write("EN/coatImages/1.png", "x");
  // The lookup uses the bare file name; the folders a/b matter just when nothing is found and the
  // path comes back unchanged.
  EXPECT_EQ(Utility::findLocalizationFile("a/b/sign.png", "localization"), "localization/en.lproj/sign.png");
  EXPECT_EQ(Utility::findLocalizationFile("a/b/none.png", "localization"), "a/b/none.png");
  EXPECT_EQ(Utility::findResource("EN/", "coatImages/1.png"), "EN/coatImages/1.png");
  EXPECT_EQ(Utility::findResource("EN/", "coatImages/2.png"), "coatImages/2.png");
  Utility::setAltArtMode(true);
  // The localized picture still exists, as found above, but in this mode coat images keep their
  // plain path.
  EXPECT_EQ(Utility::findResource("EN/", "coatImages/1.png"), "coatImages/1.png");
}

}  // namespace
