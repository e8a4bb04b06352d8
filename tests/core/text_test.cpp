/*
 * Lists edge cases of reading numbers, cutting, replacing and splitting text, and of dividing
 * UTF-8 into characters and line pieces. Callers rely on the differences between similar functions
 * shown here, so the splitters are not interchangeable.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <climits>

#include "core/split.h"
#include "core/utf8.h"

namespace {

using namespace Utility;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Text, NumbersAreReadAsFarAsTheyGo) {
  EXPECT_EQ(toInt(" +12.9px"), 12);
  EXPECT_EQ(toInt("true"), 0);
  // Numbers too small for an int stop at INT_MIN and do not wrap around.
  EXPECT_EQ(toInt("-99999999999"), INT_MIN);
  EXPECT_FLOAT_EQ(toFloat(" -.5e1}"), -5);
  // Words for special values and an overflowing exponent give 0, so no infinity or NaN comes out.
  for (const char* text : {"", "nan", "inf", "1e999"}) EXPECT_EQ(toFloat(text), 0) << text;
}

TEST(Text, SubstringsAreCutAtTheirMarks) {
  // Matches may overlap: aa is found at positions 0 and 1.
  EXPECT_EQ(find_count_of("aaa", "aa"), 2);
  // Runs from the first opening mark to the last closing one, which keeps the inner brackets
  // whole.
  EXPECT_EQ(getSubStr("a(b(c))d", "(", ")"), "b(c)");
  // The closing mark lies before the opening one, so the rest of the text is taken; with no
  // closing mark at all, as below, the result is empty.
  EXPECT_EQ(getSubStr("a)b(c", "(", ")"), "c");
  EXPECT_EQ(getSubStr("a(b", "(", ")"), "");
  // True cuts after the last mark, false after the first.
  EXPECT_EQ(getSubStr("a.b.c", ".", true), "c");
  EXPECT_EQ(getSubStr("a.b.c", ".", false), "b.c");
  EXPECT_EQ(getSubStr_endStr("Hide", "("), "");
  // The piece starts one character into the first mark, not behind it, which is why et- remains.
  EXPECT_EQ(getSubStr2("x/pet-123-1.png", "pet-", "-"), "et-123");
  // Spaces alone are trimmed, so the tab stops the trimming at the front.
  EXPECT_EQ(trimString("  \ta b "), "\ta b");
}

TEST(Text, ReplacingNeverSearchesWhatItInserted) {
  EXPECT_EQ(replaceString("@ and @", "@", "a@b"), "a@b and @");
  EXPECT_EQ(replaceString("@ beat @ @", "@", Texts{"a@b", "c"}), "a@b beat c @");
  // Surplus values are dropped, while surplus marks, as in the line above, stay in the text.
  EXPECT_EQ(replaceString("% of %", "%", std::vector{5, 7, 9}), "5 of 7");
  EXPECT_EQ(replaceAllString("a'b'", "'", "''"), "a''b''");
}

TEST(Split, EachSplitterHasItsOwnViewOfEmptyPiecesAndBrackets) {
  EXPECT_EQ(splitString("a,,b,", ","), (Texts{"a", "", "b"}));
  // Empty text gives no piece here, but one empty piece from splitArgString.
  EXPECT_EQ(splitString("", ","), Texts{});
  EXPECT_EQ(splitArgString("a,{b,c},d,", ","), (Texts{"a", "{b,c}", "d", ""}));
  EXPECT_EQ(splitArgString("a,{b,c", ","), (Texts{"a", "{b,c"}));
  EXPECT_EQ(splitArgString("", ","), Texts{""});
  EXPECT_EQ(splitString("f(1,{2,3})", "(", ")"), (Texts{"1", "{2,3}"}));
  EXPECT_EQ(splitStringSpecial("f(a;b);g"), (Texts{"f(a;b)", "g"}));
  // A separator at the start of a piece belongs to that piece: the first one stays with a, and the
  // second of the double pair with b.
  EXPECT_EQ(splitStringSpecial(";a;;b;"), (Texts{";a", ";b", ""}));
}

TEST(Split, RowsAfterABlankLineAreKept) {
  EXPECT_THAT(splitLines("a,1\n\nb,2\r\n\r\nc,3"), ElementsAre("a,1", "b,2", "c,3"));
}

TEST(Split, LongMarkupRepeatsItsHeaderBetweenWholeCharacters) {
  for (const std::string header : {"ff0000", "ff0000$24"}) {
    // One single-byte letter ahead of three-byte characters shifts their borders, so cutting at a
    // fixed byte count would split one.
    std::string text = "x";
    for (int count = 0; count < 90; ++count) text += "雷";

    std::string shown;
    for (const std::string& piece : splitStringByLength("#" + header + text, "#")) {
      if (piece.empty()) continue;
      ASSERT_TRUE(piece.starts_with(header));
      EXPECT_LE(piece.size(), 100);
      for (const std::string& character : split_utf8_string(piece.substr(header.size()))) shown += character;
    }
    EXPECT_EQ(shown, text);
  }

  // Without a colour of its own, a piece has text where the header would be.
  std::string uncoloured = "x";
  for (int count = 0; count < 40; ++count) uncoloured += "雷";
  for (const std::string& piece : splitStringByLength(uncoloured, "#")) {
    // split_utf8_string drops an unfinished character, so a piece cut inside one would come back
    // shorter.
    EXPECT_EQ(fmt::format("{}", fmt::join(split_utf8_string(piece), "")), piece);
  }
}

TEST(Utf8, LinesBreakBetweenWordsAndWideCharactersButNotBeforeWidePunctuation) {
  // Wide punctuation stays with the character before it, so a line cannot begin with it.
  EXPECT_THAT(splitUTF8("go 雷电！？ok"), ElementsAre("go", " ", "雷", "电！？", "ok"));
  EXPECT_THAT(splitUTF8("abcdefghijklmnopqrst"), ElementsAre("abcdefghijklmnop", "q", "rst"));
}

TEST(Utf8, BrokenTextIsSurvived) {
  EXPECT_THAT(splitUTF8("！a"), ElementsAre("！", "a"));
  EXPECT_THAT(splitUTF8("a\xE9\x9B"), ElementsAre("a", "\xE9\x9B"));
  EXPECT_THAT(split_utf8_string("a雷\xE9\x9B"), ElementsAre("a", "雷"));
  // Reading stops at the stray byte, so the z behind it is lost too.
  EXPECT_THAT(split_utf8_string("a\x80z"), ElementsAre("a"));
}

}  // namespace
