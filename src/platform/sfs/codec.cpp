/*
 * Turns a Value into bytes and back: a type byte, then the data, with numbers big-endian and
 * containers written by recursion. Encoder appends through a family of write overloads and only
 * notes a broken limit, which encode checks once at the end. Decoder moves one offset over the
 * caller's bytes, and a fault jumps that offset to the end, so that the recursion unwinds by
 * itself. Both count open arrays and objects against deepestNesting.
 */
#include "platform/sfs/codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace sfs {
namespace {

// The numbers are the tags on the wire. Up to Object they must also match the order of the
// alternatives in Value's variant, since Encoder writes the variant's index as the tag. LongText
// has no alternative of its own: it is a string with a wider length. Object is 18, so a 19 is
// refused as unknown.
enum class Type : std::uint8_t {
  Null,
  Bool,
  Byte,
  Short,
  Int,
  Long,
  Float,
  Double,
  String,
  Bools,
  Bytes,
  Shorts,
  Ints,
  Longs,
  Floats,
  Doubles,
  Strings,
  Array,
  Object,
  LongText = 20,
};

using ShortCount = std::uint16_t;
using LongCount = std::uint32_t;

/// Peers read the 2-byte length of a string and the count of an array of values as signed, so these stop at half the
/// field. Longer strings go as long texts.
constexpr std::size_t mostSigned = std::numeric_limits<std::int16_t>::max();

template <class Number>
using NumberBytes = std::array<std::uint8_t, sizeof(Number)>;

/// Between the machine's byte order and the wire's, either way.
template <std::size_t size>
void turnBigEndian(std::array<std::uint8_t, size>& bytes) {
  // The int 258 lies in a little-endian memory as 2, 1, 0, 0 and goes out as 0, 0, 1, 2.
  if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
}

class Encoder {
 public:
  std::optional<Bytes> encode(const Value& value) {
    write(value);
    if (!fits_) return std::nullopt;
    // Moves the buffer out, so one Encoder serves one value.
    return std::move(bytes_);
  }

 private:
  void write(const Value& value) {
    const auto* text = value.get<std::string>();
    // A text of 32,767 bytes still goes as a String with a 2-byte length; one of 32,768 becomes a
    // LongText with a 4-byte length.
    if (text && text->size() > mostSigned) {
      write(static_cast<std::uint8_t>(Type::LongText));
      return writeRun<LongCount>(*text);
    }
    write(static_cast<std::uint8_t>(value.data().index()));
    std::visit([this](const auto& data) { write(data); }, value.data());
  }

  template <class Number>
    requires std::is_arithmetic_v<Number>
  void write(Number number) {
    auto bytes = std::bit_cast<NumberBytes<Number>>(number);
    turnBigEndian(bytes);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }

  void write(std::monostate) {}
  // Keys and the elements of string lists come straight here without a type byte, so they have no
  // long form: one past 32,767 bytes makes the whole encoding fail.
  void write(const std::string& text) { writeRun<ShortCount>(text, mostSigned); }
  void write(const Bytes& bytes) { writeRun<LongCount>(bytes); }
  // Array is itself a vector, but a plain overload wins over the template for vectors, so its
  // depth is counted and its length held to the signed half.
  void write(const Array& array) { writeNested(array, mostSigned); }
  void write(const Object& object) { writeNested(object); }

  void write(const Entry& entry) {
    write(entry.key);
    write(entry.value);
  }

  template <class Element>
  void write(const std::vector<Element>& elements) {
    writeEach(elements);
  }

  template <class Range>
  void writeNested(const Range& elements, std::size_t most = std::numeric_limits<ShortCount>::max()) {
    // The outermost container is level 1, so 32 levels pass and the 33rd clears the flag. The
    // decrement below keeps siblings from adding up.
    if (++depth_ > deepestNesting) fits_ = false;
    writeEach(elements, most);
    --depth_;
  }

  template <class Range>
  void writeEach(const Range& elements, std::size_t most = std::numeric_limits<ShortCount>::max()) {
    writeCount<ShortCount>(elements.size(), most);
    for (const auto& element : elements) write(element);
  }

  template <class Count, class Range>
  void writeRun(const Range& run, std::size_t most = std::numeric_limits<Count>::max()) {
    writeCount<Count>(run.size(), most);
    bytes_.insert(bytes_.end(), run.begin(), run.end());
  }

  template <class Count>
  void writeCount(std::size_t count, std::size_t most) {
    // The cast below may then cut the count short, which does not matter, as encode throws the
    // bytes away.
    if (count > most) fits_ = false;
    write(static_cast<Count>(count));
  }

  Bytes bytes_;
  int depth_ = 0;
  bool fits_ = true;
};

/// After the first fault every read gives zero and every loop ends, so that the readers need no checks of their own.
class Decoder {
 public:
  explicit Decoder(ByteSpan bytes) : bytes_(bytes) {}

  std::variant<Value, DecodeError> decode() {
    Value value = readValue();
    // After a fault the offset is already at the end, so this reports only bytes that follow a
    // well-formed value.
    if (left() > 0) fail(offset_, "bytes after the value");
    if (error_) return *error_;
    return value;
  }

 private:
  Value readValue() {
    switch (static_cast<Type>(read<std::uint8_t>())) {
      case Type::Null: return {};
      case Type::Bool: return read<bool>();
      case Type::Byte: return read<std::int8_t>();
      case Type::Short: return read<std::int16_t>();
      case Type::Int: return read<int>();
      case Type::Long: return read<std::int64_t>();
      case Type::Float: return read<float>();
      case Type::Double: return read<double>();
      case Type::String: return readText<ShortCount>();
      case Type::Bools: return readPacked<bool>();
      case Type::Bytes: return readBytes();
      case Type::Shorts: return readPacked<std::int16_t>();
      case Type::Ints: return readPacked<int>();
      case Type::Longs: return readPacked<std::int64_t>();
      case Type::Floats: return readPacked<float>();
      case Type::Doubles: return readPacked<double>();
      case Type::Strings: return readPacked<std::string>();
      case Type::Array: return readArray();
      case Type::Object: return readObject();
      case Type::LongText: return readText<LongCount>();
    }
    // The tag has been read by now, so the offset steps back to point at it.
    fail(offset_ - 1, "an unknown type");
    return {};
  }

  template <class T>
  T read() {
    if constexpr (std::same_as<T, bool>) {
      return read<std::uint8_t>() != 0;
    } else if constexpr (std::same_as<T, std::string>) {
      return std::string(readText<ShortCount>());
    } else {
      // take does not check its range, so this must come first. Empty input ends here too, as a
      // value cut short at offset 0.
      if (left() < sizeof(T)) {
        fail(offset_, "a value that is cut short");
        return 0;
      }
      NumberBytes<T> bytes;
      std::memcpy(bytes.data(), take(sizeof(T)).data(), sizeof(T));
      turnBigEndian(bytes);
      return std::bit_cast<T>(bytes);
    }
  }

  /// Every element takes at least a byte, so a count past the bytes that are left cannot be right.
  template <class Count>
  std::size_t readCount() {
    // Kept so that the error points at the count and not at the byte after it.
    const std::size_t start = offset_;
    const std::size_t count = read<Count>();
    if (count <= left()) return count;
    fail(start, "a length or count past the end");
    return 0;
  }

  template <class Count>
  std::string_view readText() {
    ByteSpan run = take(readCount<Count>());
    // The view points into the input and copies nothing, so it is good only while the caller's
    // bytes are.
    return {reinterpret_cast<const char*>(run.data()), run.size()};
  }

  Bytes readBytes() {
    ByteSpan run = take(readCount<LongCount>());
    return {run.begin(), run.end()};
  }

  template <class Element>
  std::vector<Element> readPacked() {
    return readEach<Element>([this](auto& elements) { elements.push_back(read<Element>()); });
  }

  Array readArray() {
    return readNested<Value>([this](Array& elements) { elements.push_back(readValue()); });
  }

  Object readObject() {
    return Object::fromEntries(readNested<Entry>([this](std::vector<Entry>& entries) {
      // Read in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed and the key comes first on the wire.
      const std::string_view key = readText<ShortCount>();
      entries.emplace_back(key, readValue());
    }));
  }

  template <class Element, class ReadOne>
  std::vector<Element> readNested(ReadOne readOne) {
    // The offset is that of the container's type byte. After the fault the count below reads as
    // zero, so the nest goes no deeper.
    if (++depth_ > deepestNesting) fail(offset_ - 1, "too deep a nesting");
    std::vector<Element> elements = readEach<Element>(readOne);
    --depth_;
    return elements;
  }

  /// A count is only a claim, and each level of a nest may make it of the same bytes. Past a point the vector grows
  /// as its elements really arrive.
  template <class Element, class ReadOne>
  std::vector<Element> readEach(ReadOne readOne) {
    constexpr std::size_t mostReserved = 1024;
    const std::size_t count = readCount<ShortCount>();
    std::vector<Element> elements;
    elements.reserve(std::min(count, mostReserved));
    while (elements.size() < count && !error_) readOne(elements);
    return elements;
  }

  std::size_t left() const { return bytes_.size() - offset_; }

  ByteSpan take(std::size_t count) {
    // Needs a count of at most left(), which read and readCount make sure of.
    offset_ += count;
    return bytes_.subspan(offset_ - count, count);
  }

  void fail(std::size_t offset, const char* what) {
    // Only the first fault is kept; those after it merely follow from the jump to the end.
    if (!error_) error_ = DecodeError{offset, what};
    offset_ = bytes_.size();
  }

  ByteSpan bytes_;
  std::size_t offset_ = 0;
  int depth_ = 0;
  std::optional<DecodeError> error_;
};

}  // namespace

std::optional<Bytes> encodeValue(const Value& value) { return Encoder().encode(value); }

std::variant<Value, DecodeError> decodeValue(ByteSpan bytes) { return Decoder(bytes).decode(); }

}  // namespace sfs
