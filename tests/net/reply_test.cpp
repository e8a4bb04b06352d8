/*
 * Checks how Reply reads an sfs::Object whose keys may be missing, null or of another type than
 * asked for. A read gives its fall-back in those cases, and update returns false and leaves the
 * caller's variable alone. ReplyNotes collects the mistyped keys while it is alive, so its place
 * in a scope decides which reads it hears of.
 */
#include "net/reply.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int readId(const Reply& entry) { return entry.integer("id"); }

TEST(Reply, AnAbsentOrMistypedKeyGivesTheFallBackAndKeepsTheField) {
  const sfs::Object sent{{"int", 1}, {"bool", true}, {"text", "7"}, {"bytes", sfs::Bytes{1}}};
  const Reply reply(sent);
  EXPECT_EQ(reply.integer("int", -1), 1);
  // Nothing is converted: to integer, the text "7" and the flag are as good as absent.
  for (const char* key : {"absent", "bool", "text"}) EXPECT_EQ(reply.integer(key, -1), -1) << key;
  EXPECT_FALSE(reply.flag("int"));
  EXPECT_EQ(reply.text("int", "null"), "null");
  EXPECT_FALSE(reply.object("int"));
  // An absent object reads as an empty one, so a chain of calls needs no check in between.
  EXPECT_EQ(reply.object("absent").object("deeper").integer("id", 4), 4);
  EXPECT_THAT(reply.integers("bytes"), IsEmpty());

  int number = 5;
  std::vector<int> numbers{5};
  EXPECT_FALSE(reply.update("bool", number));
  EXPECT_FALSE(reply.update("int", numbers));
  EXPECT_FALSE(reply.update("text", numbers, readId));
  EXPECT_EQ(number, 5);
  EXPECT_THAT(numbers, ElementsAre(5));
  EXPECT_TRUE(reply.update("int", number));
  EXPECT_EQ(number, 1);
}

TEST(Reply, ListsOfRecordsSkipWhatIsNoObjectAndWhatTheReaderRefuses) {
  const sfs::Object sent{{"list", sfs::Array{sfs::Object{{"id", 3}}, 9, sfs::Object{{"id", 0}}}},
                         {"one", sfs::Object{{"id", 8}}}};
  const Reply reply(sent);
  EXPECT_THAT(reply.list("list", readId), ElementsAre(3, 0));
  // A reader may refuse an entry by returning an empty optional or a null pointer. The plain
  // readId cannot, so its list above keeps the 0.
  auto readOptional = [](const Reply& entry) { return readId(entry) ? std::optional(readId(entry)) : std::nullopt; };
  EXPECT_THAT(reply.list("list", readOptional), ElementsAre(3));
  auto readPointer = [](const Reply& entry) { return readId(entry) ? std::make_unique<int>(readId(entry)) : nullptr; };
  EXPECT_THAT(reply.list("list", readPointer), ElementsAre(testing::Pointee(3)));
  int id = 0;
  EXPECT_TRUE(reply.update("one", id, readId));
  EXPECT_EQ(id, 8);
}

TEST(Reply, ArraysReadAlikePackedOrNotAndKeepTheirPlaces) {
  const sfs::Object sent{{"loose", sfs::Array{1, "two", 3}},
                         {"packed", std::vector<int>{4, 5, 6}},
                         {"rows", sfs::Array{sfs::Array{1.5f}, std::vector<bool>{true}}},
                         {"bytes", sfs::Bytes{65, 200}}};
  const Reply reply(sent);
  // A mistyped element gives 0 or an empty text and keeps its place, so indexes still match those
  // sent.
  EXPECT_THAT(reply.integers("loose"), ElementsAre(1, 0, 3));
  EXPECT_THAT(reply.texts("loose"), ElementsAre("", "two", ""));
  for (int index : {-1, 3}) EXPECT_EQ(reply.array("packed").integer(index, 7), 7);
  EXPECT_EQ(reply.array("rows").array(0).real(0), 1.5f);
  EXPECT_TRUE(reply.array("rows").array(1).flag(0));
  EXPECT_THAT(reply.bytes("bytes"), ElementsAre(65, 200));
  EXPECT_EQ(reply.bytesAsText("bytes"), "A\xc8");

  // update fills as far as both sides reach: two of the three values go into the short row, and
  // three into the long one, whose last 9 stays.
  std::array<int, 2> shortRow{};
  std::array<int, 4> longRow{9, 9, 9, 9};
  reply.update("packed", shortRow);
  reply.update("packed", longRow);
  EXPECT_THAT(shortRow, ElementsAre(4, 5));
  EXPECT_THAT(longRow, ElementsAre(4, 5, 6, 9));
}

TEST(Reply, NotesEachMistypedKeyOnceAndNeitherAbsencesNorNulls) {
  const sfs::Object sent{{"id", "7"},
                         {"name", 5},
                         {"none", sfs::Value()},
                         {"list", sfs::Array{sfs::Object{{"pos", 1}}, 2, sfs::Object{{"pos", "3"}}}},
                         {"packed", std::vector<int>{1, 2}},
                         {"rows", sfs::Array{sfs::Array{1}, "row"}},
                         {"bytes", sfs::Bytes{1}}};
  const Reply reply(sent);
  const ReplyNotes notes;
  reply.integer("id");
  reply.integer("id");
  int id = 0;
  reply.update("id", id);
  reply.text("name");
  for (const char* key : {"absent", "none"}) {
    reply.integer(key);
    reply.text(key);
    reply.object(key);
    reply.integers(key);
  }
  for (const Reply entry : reply.objects("list")) entry.integer("pos");
  reply.texts("packed");
  reply.array("rows").arrays();
  reply.integers("bytes");
  reply.bytes("packed");
  reply.array("packed").holdsInteger(0);
  EXPECT_TRUE(reply.holdsText("id"));
  EXPECT_FALSE(reply.holdsInteger("id"));
  // Notes stand in the order of first reading. A bad element is noted under its list's key with
  // [], so the two numbers in packed make one note, and reading that whole list as bytes makes
  // another. The holds calls add none.
  EXPECT_THAT(notes.mismatches(),
              ElementsAre(Mismatch{"id", "string"}, Mismatch{"name", "int"}, Mismatch{"list[]", "int"},
                          Mismatch{"pos", "string"}, Mismatch{"packed[]", "int"}, Mismatch{"rows[]", "string"},
                          Mismatch{"bytes", "byte array"}, Mismatch{"packed", "int array"}));
}

TEST(Reply, TellsOnlyTheInnermostNotesAndNothingOutsideThem) {
  const sfs::Object sent{{"id", "7"}, {"lv", "2"}};
  const Reply reply(sent);
  // No notes exist yet, so this mismatch is told to nobody and is missing from outer below.
  reply.integer("id");
  const ReplyNotes outer;
  {
    const ReplyNotes inner;
    reply.integer("id");
    EXPECT_THAT(inner.mismatches(), ElementsAre(Mismatch{"id", "string"}));
  }
  reply.integer("lv");
  EXPECT_THAT(outer.mismatches(), ElementsAre(Mismatch{"lv", "string"}));
}

}  // namespace
