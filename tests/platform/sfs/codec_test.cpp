/*
 * Holds the codec to byte sequences written out in hexadecimal, first for single values, then for
 * whole frames and for streams split at every point. The later tests turn to input that must be
 * refused and check the reported offset, the inflated size and the memory taken on the way.
 */
#include "platform/sfs/codec.h"

#include <gmock/gmock.h>

#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "platform/sfs/frame.h"
#include "tests/platform/sfs/hex.h"

// Both ends of every other test share this codec, so the bytes here are worked out by hand from docs/wire-format.md.

namespace sfs {
namespace {

using testing::HasSubstr;

// Stops when the reader has no message to give, which may mean too few bytes or a malformed frame.
// The reader's error tells the two apart.
std::vector<Message> readAll(FrameReader& reader) {
  std::vector<Message> messages;
  while (auto message = reader.next()) messages.push_back(*message);
  return messages;
}

/// {"c": byte 1, "a": short 13, "p": {"c": "x"}}: 27 bytes.
const std::string payload = "12 00 03  00 01 63 02 01  00 01 61 03 00 0d  00 01 70 12 00 01  00 01 63 08 00 01 78 ";
// The flag byte 80 is followed by a two-byte length, 0x001b = 27.
const std::string frame = "80 00 1b " + payload;
const Message message(Action::CallExtension, {{"c", "x"}});

TEST(Values, AnObjectKeepsItsOrderAndNeverConverts) {
  Object object{{"b", 1}, {"a", true}};
  // Putting an existing key replaces its value in place, so "b" stays ahead of "a".
  object.put("b", 2);
  EXPECT_EQ(object, (Object{{"b", 2}, {"a", true}}));
  // A value is found under its exact type alone: a stored true is not handed out as the int 1.
  EXPECT_EQ(object.get<int>("a"), nullptr);
  EXPECT_EQ(object.get<bool>("b"), nullptr);
  EXPECT_EQ(object.get<int>("c"), nullptr);
}

TEST(Codec, EveryTypeHasItsBytes) {
  // The C++ type picks the type byte, and numbers go out with their highest byte first. Lengths
  // count bytes, not characters, so "é!" has length 3. Most lengths take two bytes, but that of a
  // byte array takes four.
  const std::pair<Value, const char*> cases[] = {
      {Value(), "00"},
      {true, "01 01"},
      {std::int8_t{-2}, "02 fe"},
      {std::int16_t{0x1234}, "03 12 34"},
      {-256, "04 ff ff ff 00"},
      {std::int64_t{0x0102030405060708}, "05 01 02 03 04 05 06 07 08"},
      {1.5f, "06 3f c0 00 00"},
      {-2.0, "07 c0 00 00 00 00 00 00 00"},
      {"é!", "08 00 03 c3 a9 21"},
      {std::vector{true, false}, "09 00 02 01 00"},
      {Bytes{7, 200}, "0a 00 00 00 02 07 c8"},
      {std::vector<std::int16_t>{1, -1}, "0b 00 02 00 01 ff ff"},
      {std::vector{258}, "0c 00 01 00 00 01 02"},
      {std::vector<std::int64_t>{1}, "0d 00 01 00 00 00 00 00 00 00 01"},
      {std::vector{1.0f}, "0e 00 01 3f 80 00 00"},
      {std::vector{0.5}, "0f 00 01 3f e0 00 00 00 00 00 00"},
      {std::vector<std::string>{"a", ""}, "10 00 02 00 01 61 00 00"},
      {Array{1, Array{}}, "11 00 02 04 00 00 00 01 11 00 00"},
      {Object{{"b", false}, {"a", Value()}}, "12 00 02 00 01 62 01 00 00 01 61 00"},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(encodeValue(value), hex(bytes)) << bytes;
    EXPECT_EQ(std::get<Value>(decodeValue(hex(bytes))), value) << bytes;
  }
}

// Peers read a string's length and an array's count as signed: past 32,767 a string is a long text, and the rest
// cannot be sent. A packed array and an object may count to 65,535.
TEST(Codec, ALongTextChangesItsTypeAndWhatCannotBeCountedIsRefused) {
  const std::string longest(32767, 'x');
  EXPECT_EQ(encodeValue(longest)->at(0), 0x08);
  const std::string text(32768, 'x');
  const Bytes bytes = *encodeValue(text);
  // Type 14 has a four-byte length, 0x00008000 = 32768, and the sixth byte is the first x.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), hex("14 00 00 80 00 78"));
  EXPECT_EQ(std::get<Value>(decodeValue(bytes)), text);
  // What such a peer sends all the same is read.
  Bytes wide = hex("08 80 00");
  wide.insert(wide.end(), text.begin(), text.end());
  EXPECT_EQ(std::get<Value>(decodeValue(wide)), text);

  EXPECT_TRUE(encodeValue(Array(32767)));
  EXPECT_FALSE(encodeValue(Array(32768)));
  // A text inside a packed array, like an object's key below, has no type byte of its own that
  // could mark it as long.
  EXPECT_FALSE(encodeValue(std::vector<std::string>{text}));
  EXPECT_FALSE(encodeValue(Object{{text, 1}}));
  EXPECT_TRUE(encodeValue(std::vector<int>(65535)));
  EXPECT_FALSE(encodeValue(std::vector<int>(65536)));
}

TEST(Codec, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
  // The entries are a = false, b = null and a = true. The second "a" overwrites the first one's
  // value without moving it behind "b".
  const Bytes bytes = hex("12 00 03  00 01 61 01 00  00 01 62 00  00 01 61 01 01");
  EXPECT_EQ(std::get<Value>(decodeValue(bytes)), (Object{{"a", true}, {"b", Value()}}));
}

TEST(Frames, AreWrittenWithTheirHeaderAndReadWhereverTheStreamIsSplit) {
  EXPECT_EQ(encodeFrame(message), hex(frame));

  // The same message plain, with a long length, and in a zlib stream of one stored block.
  const Bytes stream =
      hex(frame + "88 00 00 00 1b " + payload + "a0 00 26  78 01  01 1b 00 e4 ff " + payload + "1a b3 02 58");
  // Tries every split, including an empty first or second part. The compressed frame's length is
  // 0x26 = 38: two bytes of zlib header, five of block header, the 27 of the payload and four of
  // checksum.
  for (std::size_t split = 0; split <= stream.size(); ++split) {
    FrameReader reader;
    reader.feed(ByteSpan(stream).first(split));
    std::vector<Message> messages = readAll(reader);
    reader.feed(ByteSpan(stream).subspan(split));
    std::ranges::move(readAll(reader), std::back_inserter(messages));
    ASSERT_EQ(messages.size(), 3) << split;
    for (const Message& read : messages) {
      EXPECT_EQ(read.controller, Controller::Extension);
      EXPECT_EQ(read.action, Action::CallExtension);
      EXPECT_EQ(read.params, message.params);
    }
  }
}

TEST(Frames, FollowTheLimitsOfTheHandshake) {
  // 70,000 bytes exceed what two length bytes can count, so the flag 08 for a long length joins
  // 80. Compressed, the zeros fit a short length again and the flag is 20 instead.
  const Message large(Action::CallExtension, {{"p", Bytes(70000)}});
  EXPECT_EQ(encodeFrame(large)->front(), 0x88);
  EXPECT_EQ(encodeFrame(large, {.compressAbove = 1000})->front(), 0xa0);
  // The names and types around the bytes push the payload past 70,000.
  EXPECT_FALSE(encodeFrame(large, {.largest = 70000}));
}

TEST(Frames, AMalformedOneIsNamedWithItsOffsetAndEndsTheStream) {
  std::string deep;
  // Each level is an array with one entry. The first 32 are accepted and the 33rd is refused at
  // its type byte, at 3 + 32 * 3 = 99.
  for (int depth = 0; depth < 33; ++depth) deep += "11 00 01 ";
  const std::tuple<std::string, std::size_t, const char*> cases[] = {
      {"00", 0, "flag"},
      {"c0 00 01 00", 0, "flag"},
      {"88 7f ff ff ff", 1, "oversized"},
      {"80 00 01 13", 3, "unknown type"},
      {"80 00 03 04 00 00", 4, "cut short"},
      {"80 00 04 08 00 02 61", 4, "past the end"},
      {"80 00 05 0a ff ff ff ff", 4, "past the end"},
      {"80 00 03 12 ff ff", 4, "past the end"},
      {"80 00 02 00 00", 4, "after the value"},
      {"80 00 03 12 00 00", 3, "no controller"},
      {"80 00 64 " + deep + "00", 3 + 32 * 3, "nesting"},
      {"a0 00 02 78 01", 3, "compressed"},
  };
  for (const auto& [bytes, offset, what] : cases) {
    FrameReader reader;
    // A good frame goes first, so the reported offset must count from the start of the stream: 30
    // bytes plus the place within the bad frame. The good frame after it must stay unread.
    reader.feed(hex(frame));
    ASSERT_TRUE(reader.next());
    reader.feed(hex(bytes + " " + frame));
    EXPECT_EQ(readAll(reader).size(), 0) << bytes;
    ASSERT_TRUE(reader.error()) << bytes;
    EXPECT_EQ(reader.error()->offset, hex(frame).size() + offset) << bytes;
    EXPECT_THAT(reader.error()->what, HasSubstr(what));
  }
}

TEST(Frames, AnExplodingPayloadIsRefused) {
  const Message bomb(Action::CallExtension, {{"p", Bytes(largestPayload)}});
  FrameReader reader;
  // The encoder's limit is raised so that it will write the message at all. Its payload is the
  // largest size plus the names around it, so it inflates just past what the reader accepts.
  reader.feed(*encodeFrame(bomb, {.compressAbove = 0, .largest = 2 * largestPayload}));
  EXPECT_FALSE(reader.next());
  EXPECT_THAT(reader.error()->what, HasSubstr("inflates too far"));
}

/// The most heap that is held at once while it lives. Only the address sanitizer can tell.
class PeakMemory {
 public:
  PeakMemory() {
    // The hooks are installed once for the whole process and stay there; the flag decides whether
    // they count. The counters are cleared before it is raised.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    held_ = peak_ = 0;
    isCounting_ = installed;
  }
  ~PeakMemory() { isCounting_ = false; }

  bool isKnown() const { return isCounting_; }
  std::size_t bytes() const { return peak_; }

 private:
  static void onMalloc(const volatile void*, std::size_t size) {
    if (!isCounting_) return;
    held_ += size;
    peak_ = std::max(peak_.load(), held_.load());
  }
  // Blocks from before the counting began may be freed during it, so the amount is capped at what
  // is held; otherwise the unsigned count would wrap to a huge number.
  static void onFree(const volatile void* pointer) {
    if (isCounting_ && pointer)
      held_ -= std::min(held_.load(), __sanitizer_get_allocated_size(const_cast<void*>(pointer)));
  }

  // Static because the hooks are plain functions with no object to refer to. Two instances alive
  // at once would disturb each other's counts.
  static inline std::atomic<bool> isCounting_ = false;
  static inline std::atomic<std::size_t> held_ = 0;
  static inline std::atomic<std::size_t> peak_ = 0;
};

TEST(Codec, TakesNoMoreMemoryThanTheBytesCanFill) {
  // Every level claims as many entries as the bytes behind it could hold, and the bytes are all one level's nulls.
  for (const std::string level : {"11 ff ff ", "12 ff ff 00 00 "}) {
    std::string nest;
    for (int depth = 0; depth < deepestNesting; ++depth) nest += level;
    Bytes bytes = hex(nest);
    // Zeros read as nulls. The innermost array takes 65,535 of the 70,000, which leaves too few
    // for the level around it, so decoding has to fail.
    bytes.resize(bytes.size() + 70000, 0);
    // Created after the input, so that the input itself is not counted.
    const PeakMemory memory;
    if (!memory.isKnown()) GTEST_SKIP() << "only the address sanitizer counts memory";
    EXPECT_TRUE(std::holds_alternative<DecodeError>(decodeValue(bytes)));
    EXPECT_LT(memory.bytes(), 200 * bytes.size()) << level;
  }
}

TEST(Protocol, APasswordTravelsAsTheDigestOfTokenAndPassword) {
  // Token and password are joined to "abc", whose MD5 digest this is.
  EXPECT_EQ(passwordProof("a", "bc"), "9098b617171e5464c43a69093fed6963");
  EXPECT_EQ(passwordProof("a", ""), "");
}

}  // namespace
}  // namespace sfs
