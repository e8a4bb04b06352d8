/*
 * Covers the reading of property lists and the cache that holds them. The first tests parse text
 * directly and check the values, the lenient look-ups and the refusal of damaged input. The others
 * write files into mounted folders, change or remove them behind the cache's back and tell by a
 * number in each file which version was answered. They also parse files ahead on other threads,
 * where a test waits for the reading to end before it changes a file whose old contents matter.
 */
#include "platform/engine/resource/plist.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "platform/engine/base/log.h"
#include "platform/engine/resource/files.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(Plist, LeavesOfEveryKindReadAsText) {
  const Plist file = parsePlist(R"(<?xml version="1.0" encoding="UTF-8"?>
    <!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "http://example.invalid/list.dtd">
    <plist version="1.0"><array>
      <string> a &amp; &#x4e2d;<!-- unseen --><![CDATA[<b>]]> </string> <string/> <string> </string>
      <integer>-7</integer> <real>1.50</real> <true/> <false/>
    </array></plist>)");
  std::vector<std::string> texts;
  for (const Plist& item : file.items()) texts.push_back(item.text());
  // The first text is joined from plain text, references and a CDATA part, without the comment
  // between them. Spaces inside a string count, and a real keeps its digits as written, so 1.50
  // does not become 1.5.
  EXPECT_THAT(texts, ElementsAre(" a & 中<b> ", "", " ", "-7", "1.50", "1", "0"));
}

TEST(Plist, DictionariesOfAnyLengthKeepFileOrderAndTheLastValueOfAKey) {
  for (const int count : {3, 500}) {
    std::string entries;
    // Counts down, so that the order in the file differs from the order of the keys.
    for (int i = count; i > 0; --i) entries += fmt::format("<key>k{0}</key><integer>{0}</integer>", i);
    const Plist file = parsePlist(plistText(entries + "<key>k2</key><dict><key>in</key><true/></dict>"));

    // The second `k2` replaces the value of the first and adds no entry.
    ASSERT_EQ(file.entries().size(), count);
    EXPECT_EQ(file.entries().front().value.integer(), count);
    EXPECT_EQ(file.entries().back().key, "k1");
    EXPECT_TRUE(file["k2"]["in"].boolean());
    for (int i = 3; i <= count; ++i) EXPECT_EQ(file[fmt::format("k{}", i)].integer(), i);
    // Near misses: the beginning of a key and a key with more behind it must not match.
    for (const char* absent : {"", "k", "k1a", "z"}) EXPECT_FALSE(file.has(absent)) << absent;
  }
}

TEST(Plist, LookUpsOfWhatIsAbsentOrOfAnotherKindAnswerNothing) {
  const Plist file = parsePlist(plistText("<key>leaf</key><string>x</string><key>list</key><array/>"));
  // Each step on something absent gives another empty value, so a chain needs no checks in
  // between.
  EXPECT_EQ(file["absent"]["deeper"].item(3).text(), "");
  EXPECT_TRUE(file["leaf"].items().empty());
  EXPECT_TRUE(file["list"].isArray());
  EXPECT_EQ(file["list"].integer(20), 20);
  // The fallback is for a value that is no leaf, like the list above. A leaf without a number in
  // it reads as 0.
  EXPECT_EQ(file["leaf"].integer(20), 0);
}

TEST(Plist, NumbersAreReadLenientlyAndStayInRange) {
  EXPECT_EQ(Plist::leaf(" 12.9px").integer(), 12);
  // Held at the largest int instead of wrapping around.
  EXPECT_EQ(Plist::leaf("99999999999999999999").integer(), std::numeric_limits<int>::max());
  EXPECT_EQ(Plist::leaf("nan").real(), 0);
  EXPECT_EQ(Plist::leaf("{1.5, -2}").point(), (Point{1.5f, -2}));
  EXPECT_EQ(Plist::leaf("{{1,2}, {3,4}}").rect(), (Rect{{1, 2}, {3, 4}}));
  // Each number stands for itself: the missing first one is 0, the 2 is kept, 1e99 does not fit a
  // float and gives 0, and so does the absent fourth.
  EXPECT_EQ(Plist::leaf("{,2,1e99").rect(), (Rect{{0, 2}, {0, 0}}));
}

TEST(Plist, DamagedOrHostileTextIsLoggedByNameAndGivesNothing) {
  const TempFolder folder;
  const std::string secret = folder.write("secret", "hidden").string();
  const std::string whole = plistText("<key>a</key><string>b</string>");
  // Among them are a key without a value, a value without a key, a byte that is not UTF-8, text
  // that declares entities, and 100,000 open arrays, which would exhaust the stack if each took a
  // call of its own without limit.
  const std::string cases[] = {
      "",
      "\x89PNG",
      "<html/>",
      "<plist/>",
      whole.substr(0, whole.size() - 3),
      plistText("<key>a</key>"),
      plistText("<string>b</string>"),
      plistText("<key>a</key><key>b</key><true/>"),
      plistText("<key>a</key><array><key>b</key></array>"),
      plistText("<key>a</key><string><dict/></string>"),
      plistText("<key>a</key><string>\xff</string>"),
      repeated("<array>", 200) + repeated("</array>", 200),
      repeated("<array>", 100'000),
      "<!DOCTYPE plist [<!ENTITY x SYSTEM 'file://" + secret + "'>]><plist><string>&x;</string></plist>",
      "<!DOCTYPE plist [<!ENTITY a 'ha'><!ENTITY b '&a;&a;&a;'>]><plist><string>&b;</string></plist>",
  };
  std::string log;
  const LogListener previous = setLogListener([&](std::string_view line) { log += line; });
  for (const std::string& text : cases) {
    // Emptied for each text, so that a line logged for an earlier one cannot pass for this one's.
    log.clear();
    EXPECT_FALSE(parsePlist(text, "bad.map")) << text.substr(0, 200);
    EXPECT_THAT(log, HasSubstr("bad.map")) << text.substr(0, 200);
  }
  setLogListener(previous);
}

TEST(Plist, TheCacheFollowsTheSearchPathsAndRemembersNoFailure) {
  const MountedFolder shipped;
  // A missing file gives a pointer to an empty list and not a null pointer, so it can be
  // dereferenced. It is not kept, or the file written next would go unseen.
  EXPECT_FALSE(*cachedPlist("a.map"));
  shipped.write("a.map", plistText("<key>v</key><integer>1</integer>"));
  const auto first = cachedPlist("a.map");
  EXPECT_EQ(cachedPlist("a.map"), first);

  const MountedFolder update;
  update.write("a.map", plistText("<key>v</key><integer>2</integer>"));
  // The folder mounted last is searched first, so the name now means another file, without
  // `forgetCachedPlists`.
  EXPECT_EQ((*cachedPlist("a.map"))["v"].integer(), 2);

  update.write("a.map", plistText("<key>v</key><integer>3</integer>"));
  forgetCachedPlists();
  EXPECT_EQ((*cachedPlist("a.map"))["v"].integer(), 3);
  // Whoever holds a list keeps it as it was; forgetting only makes the cache parse anew.
  EXPECT_EQ((*first)["v"].integer(), 1);
}

// A loader asks for the files that it holds again and again; the disk is asked once, until something on it may have
// changed what a name means.
TEST(Plist, AHeldFileIsFoundByItsNameWithoutTheDiskUntilAFolderOrAFileChanges) {
  const MountedFolder shipped;
  const std::filesystem::path file = shipped.write("held.map", plistText("<key>v</key><integer>1</integer>"));
  const auto held = cachedPlist("held.map");
  // With the file gone, only the cache can answer.
  std::filesystem::remove(file);
  EXPECT_EQ(cachedPlist("held.map"), held);

  // Writing any file makes the cache look names up on the disk again, and there `held.map` is
  // missing.
  ASSERT_TRUE(files::write(shipped.path() / "record.plist", plistText("")));
  EXPECT_FALSE(*cachedPlist("held.map"));
  shipped.write("held.map", plistText("<key>v</key><integer>2</integer>"));
  EXPECT_EQ(cachedPlist("held.map"), held) << "what is held by its path stays until an update";

  const MountedFolder update;
  update.write("held.map", plistText("<key>v</key><integer>3</integer>"));
  EXPECT_EQ((*cachedPlist("held.map"))["v"].integer(), 3);
}

TEST(Plist, WhatIsParsedAheadIsWhatTheCacheWouldParseAndStaysFreshAcrossAnUpdate) {
  const MountedFolder shipped;
  shipped.write("a.map", plistText("<key>v</key><integer>1</integer>"));
  shipped.write("b.map", plistText("<key>v</key><integer>2</integer>"));
  // A missing file among them, and one asked for twice, hold nothing up.
  readPlistsAhead({"a.map", "missing.map", "b.map", "a.map"});
  // Asked for in another order than read, and perhaps while the reading still runs: the answer has
  // to be right either way.
  EXPECT_EQ((*cachedPlist("b.map"))["v"].integer(), 2);
  EXPECT_EQ((*cachedPlist("a.map"))["v"].integer(), 1);
  EXPECT_FALSE(*cachedPlist("missing.map"));
  while (readingPlistsAhead()) std::this_thread::yield();

  // What was parsed before an update is not taken after it.
  shipped.write("c.map", plistText("<key>v</key><integer>3</integer>"));
  readPlistsAhead({"c.map"});
  while (readingPlistsAhead()) std::this_thread::yield();
  shipped.write("c.map", plistText("<key>v</key><integer>4</integer>"));
  forgetCachedPlists();
  // The 3 was parsed ahead but never asked for. It has to be forgotten with the rest, or it would
  // be answered here as if it were new.
  EXPECT_EQ((*cachedPlist("c.map"))["v"].integer(), 4);
}

// For a cache of the caller's own, as the words keep.
TEST(Plist, ATakenFileIsWhatWasParsedAheadOnceAndWhatTheCacheHoldsIsNotParsedAgain) {
  const MountedFolder shipped;
  const auto write = [&](std::string_view file, int value) {
    shipped.write(file, plistText(fmt::format("<key>v</key><integer>{}</integer>", value)));
  };
  // Waits for the end, so that a write after it cannot slip into what is parsed.
  const auto readAhead = [](const std::string& file) {
    readPlistsAhead({file});
    while (readingPlistsAhead()) std::this_thread::yield();
  };
  write("d.map", 1);
  readAhead("d.map");
  write("d.map", 2);
  // The disk already says 2, so the 1 comes from the parsing ahead. Taking it uses it up, and the
  // next call reads the file.
  EXPECT_EQ(takePlist("d.map")["v"].integer(), 1);
  EXPECT_EQ(takePlist("d.map")["v"].integer(), 2);

  write("e.map", 3);
  const auto held = cachedPlist("e.map");
  // The cache holds this file, so nothing is parsed ahead. The take below therefore finds the 4 on
  // the disk and leaves the cache's own list as it is.
  readAhead("e.map");
  write("e.map", 4);
  EXPECT_EQ(takePlist("e.map")["v"].integer(), 4);
  EXPECT_EQ(cachedPlist("e.map"), held);
}

}  // namespace
}  // namespace engine
