/*
 * Stores protocol values as a variant that keeps the exact type, and objects as a plain vector of
 * entries searched from the front, which keeps their order and suits small records. `put` and
 * `fromEntries` see to it that no key occurs twice, and the lookups rely on that by stopping at
 * the first match. `describe` and the printers walk the same nested structure and turn it into
 * text.
 */
#include "platform/sfs/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <unordered_map>

namespace sfs {

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(std::int8_t value) : data_(value) {}
Value::Value(std::int16_t value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(float value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string value) : data_(std::move(value)) {}
// The variant would not convert a view into a string by itself, so the alternative is named.
Value::Value(std::string_view value) : data_(std::in_place_type<std::string>, value) {}
Value::Value(const char* value) : Value(std::string_view(value)) {}
Value::Value(std::vector<bool> values) : data_(std::move(values)) {}
Value::Value(Bytes values) : data_(std::move(values)) {}
Value::Value(std::vector<std::int16_t> values) : data_(std::move(values)) {}
Value::Value(std::vector<int> values) : data_(std::move(values)) {}
Value::Value(std::vector<std::int64_t> values) : data_(std::move(values)) {}
Value::Value(std::vector<float> values) : data_(std::move(values)) {}
Value::Value(std::vector<double> values) : data_(std::move(values)) {}
Value::Value(std::vector<std::string> values) : data_(std::move(values)) {}
Value::Value(Array values) : data_(std::in_place_type<Array>, std::move(values)) {}
Value::Value(Object value) : data_(std::in_place_type<Object>, std::move(value)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
// The type counts too: int 3 and long 3 differ.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

Entry::Entry(std::string_view key, Value value) : key(key), value(std::move(value)) {}

// Defined here because the vector of entries needs the complete `Entry`, which the header defines
// only after `Object`.
Object::Object() = default;
Object::Object(const Object&) = default;
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;
bool Object::operator==(const Object& other) const { return entries_ == other.entries_; }

Object::Object(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const Entry& entry : entries) put(entry.key, entry.value);
}

namespace {

/// A quick test that never misses a repeated key in a record of usual size, and answers true for a huge one, where
/// comparing pairs would take too long.
bool mayRepeatAKey(const std::vector<Entry>& entries) {
  // With 64 entries that makes at most 64 * 63 / 2 = 2016 pairs.
  constexpr std::size_t mostCompared = 64;
  if (entries.size() > mostCompared) return true;
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    const std::string& key = entry->key;
    // Comparing first characters rejects many pairs cheaply; for an empty key, `key[0]` is the
    // terminating zero.
    auto isSame = [&](const Entry& earlier) { return earlier.key[0] == key[0] && earlier.key == key; };
    if (std::any_of(entries.begin(), entry, isSame)) return true;
  }
  return false;
}

}  // namespace

Object Object::fromEntries(std::vector<Entry> entries) {
  Object object;
  if (!mayRepeatAKey(entries)) {
    object.entries_ = std::move(entries);
    return object;
  }
  // Also reached by a huge record without repeats, with the same result as the quick way. From
  // a=1, b=2, a=3 the places become a at 0 and b at 1, the third entry overwrites place 0, and the
  // object is a=3, b=2.
  std::unordered_map<std::string, std::size_t> places;
  for (Entry& entry : entries) {
    // The map copies the key, which leaves the entry whole for the move below.
    auto [place, isNew] = places.try_emplace(entry.key, object.entries_.size());
    if (isNew) {
      object.entries_.push_back(std::move(entry));
    } else {
      object.entries_[place->second].value = std::move(entry.value);
    }
  }
  return object;
}

void Object::put(std::string_view key, Value value) {
  if (Value* present = find(key)) {
    *present = std::move(value);
  } else {
    // May move all entries, so pointers and references obtained earlier from lookups or iteration
    // no longer hold.
    entries_.emplace_back(key, std::move(value));
  }
}

void Object::erase(std::string_view key) {
  auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry != entries_.end()) entries_.erase(entry);
}

Value* Object::find(std::string_view key) {
  auto entry = std::ranges::find(entries_, key, &Entry::key);
  return entry == entries_.end() ? nullptr : &entry->value;
}

const Value* Object::find(std::string_view key) const {
  auto entry = std::ranges::find(entries_, key, &Entry::key);
  return entry == entries_.end() ? nullptr : &entry->value;
}

const Value& Object::operator[](std::string_view key) const {
  // Shared by all lookups that fail, so the reference stays valid; it looks the same as a stored
  // null, which `contains` tells apart.
  static const Value null;
  const Value* value = find(key);
  return value ? *value : null;
}

std::size_t Object::size() const { return entries_.size(); }
const Entry* Object::begin() const { return entries_.data(); }
const Entry* Object::end() const { return entries_.data() + entries_.size(); }

namespace {

// Visits a value and calls itself for whatever is nested inside. The exact overloads for Array and
// Bytes win over the template for vectors, so Array{1, 2} reads [1, 2] and a vector of two shorts
// packed[short(1), short(2)].
struct Describer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool value) const { return fmt::to_string(value); }
  std::string operator()(int value) const { return fmt::to_string(value); }
  std::string operator()(std::int8_t value) const { return fmt::format("byte({})", value); }
  std::string operator()(std::int16_t value) const { return fmt::format("short({})", value); }
  std::string operator()(std::int64_t value) const { return fmt::format("long({})", value); }
  std::string operator()(float value) const { return fmt::format("float({})", value); }
  std::string operator()(double value) const { return fmt::format("double({})", value); }
  std::string operator()(const std::string& value) const { return fmt::format("\"{}\"", value); }
  std::string operator()(const Value& value) const { return std::visit(*this, value.data()); }
  std::string operator()(const Entry& entry) const {
    return fmt::format("\"{}\": {}", entry.key, (*this)(entry.value));
  }
  // Doubled braces stand for literal ones in a format string.
  std::string operator()(const Object& object) const { return fmt::format("{{{}}}", joined(object)); }
  std::string operator()(const Array& array) const { return fmt::format("[{}]", joined(array)); }
  std::string operator()(const Bytes& bytes) const { return fmt::format("bytes({:02x})", fmt::join(bytes, " ")); }
  template <class T>
  std::string operator()(const std::vector<T>& values) const {
    return fmt::format("packed[{}]", joined(values));
  }

  template <class Range>
  std::string joined(const Range& elements) const {
    std::vector<std::string> texts;
    for (const auto& element : elements) texts.push_back((*this)(element));
    return fmt::to_string(fmt::join(texts, ", "));
  }
};

}  // namespace

std::string describe(const Value& value) { return Describer()(value); }
std::ostream& operator<<(std::ostream& stream, const Value& value) { return stream << describe(value); }
// GoogleTest picks this up for an object, which it would otherwise print as a container of
// entries.
void PrintTo(const Object& object, std::ostream* stream) { *stream << Describer()(object); }

}  // namespace sfs
