/*
 * Turns the values of a server message into plain C++ values, with a fall-back for what is absent
 * or mistyped. A `Reply` looks up a key and hands the pointer, null when absent, to helpers such
 * as `expect`, which check the type and note a mismatch. A `ReplyArray` does the same by index,
 * through `scalar` for plain elements and `element` for nested ones. Notes go to the innermost
 * `ReplyNotes` of the thread; without one, a mismatch leaves no trace. Both readers hold pointers
 * into the message, so it must outlive them.
 */
#include "net/reply.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

#include "core/lists.h"

namespace {

/// The notes in force on this thread; the scopes themselves live on its stack.
thread_local ReplyNotes* innermostNotes = nullptr;

// Takes null, so a failed lookup can be passed straight in. A null result does not tell an absent
// value from a mistyped one; `expect` does.
template <class T>
const T* as(const sfs::Value* value) {
  return value ? value->get<T>() : nullptr;
}

/// `as`, noting a value of another type under `key`.
template <class T>
const T* expect(const sfs::Value* value, std::string_view key) {
  const T* typed = as<T>(value);
  if (value && !typed) ReplyNotes::note(key, *value);
  return typed;
}

// Tries float, double and int in turn, so a 3 sent as an int reads as 3.0. A long, a short or a
// string gives nothing. Ints beyond 2^24 can lose their last digits: 16777217 becomes 16777216.
std::optional<float> asReal(const sfs::Value* value) {
  if (const auto* number = as<float>(value)) return *number;
  if (const auto* number = as<double>(value)) return static_cast<float>(*number);
  if (const auto* number = as<int>(value)) return static_cast<float>(*number);
  return std::nullopt;
}

// Notes only after all three number types have failed; `expect<float>` in its place would report
// each whole number sent as an int.
std::optional<float> expectReal(const sfs::Value* value, std::string_view key) {
  std::optional<float> number = asReal(value);
  if (value && !number) ReplyNotes::note(key, *value);
  return number;
}

Reply asReply(const sfs::Value* value, std::string_view key) {
  const auto* object = expect<sfs::Object>(value, key);
  return object ? Reply(*object) : Reply();
}

template <class T>
bool store(const sfs::Value* value, std::string_view key, T& field) {
  const T* typed = expect<T>(value, key);
  if (typed) field = *typed;
  return typed != nullptr;
}

// Any vector counts except one of bytes, which is why `ReplyArray` stays empty for a byte array.
template <class T>
constexpr bool isArray = false;
template <class Element>
constexpr bool isArray<std::vector<Element>> = !std::same_as<Element, std::uint8_t>;

// `count` must not be negative, since `reserve` would take it as a huge size. `count_` keeps to
// this: it is 0 or the size of an array.
template <class At>
auto collect(int count, At at) {
  std::vector<decltype(at(0))> elements;
  elements.reserve(count);
  for (int index = 0; index < count; ++index) elements.push_back(at(index));
  return elements;
}

/// By the index of each alternative of `sfs::Value::Data`.
constexpr std::string_view typeNames[] = {"null",         "bool",         "byte",      "short",      "int",
                                          "long",         "float",        "double",    "string",     "bool array",
                                          "byte array",   "short array",  "int array", "long array", "float array",
                                          "double array", "string array", "array",     "object"};
// Catches an alternative added without a name, but not a change of order, which would make the log
// name the wrong types.
static_assert(std::size(typeNames) == std::variant_size_v<sfs::Value::Data>);

}  // namespace

// The scopes form a chain through `outer_`, and the destructor puts the previous one back. They
// must therefore end in reverse order and on the thread that began them, as objects on the stack
// do.
ReplyNotes::ReplyNotes() : outer_(std::exchange(innermostNotes, this)) {}
ReplyNotes::~ReplyNotes() { innermostNotes = outer_; }

void ReplyNotes::note(std::string_view key, const sfs::Value& found) {
  if (!innermostNotes || found.isNull()) return;
  // The key is copied because the caller's may be a temporary, like the "list[]" that
  // `noteElement` builds.
  Mismatch mismatch{std::string(key), typeName(found)};
  // A list of 500 mistyped elements thus leaves one note, not 500.
  if (!Utility::contains(innermostNotes->mismatches_, mismatch)) {
    innermostNotes->mismatches_.push_back(std::move(mismatch));
  }
}

std::string_view typeName(const sfs::Value& value) { return typeNames[value.data().index()]; }

// `fallback` is this call's own copy and serves as the field: `update` overwrites it on a match
// and otherwise leaves it to be returned.
int Reply::integer(std::string_view key, int fallback) const {
  update(key, fallback);
  return fallback;
}

bool Reply::flag(std::string_view key, bool fallback) const {
  update(key, fallback);
  return fallback;
}

float Reply::real(std::string_view key, float fallback) const { return expectReal(find(key), key).value_or(fallback); }

std::string Reply::text(std::string_view key, std::string_view fallback) const {
  const auto* text = expect<std::string>(find(key), key);
  return text ? *text : std::string(fallback);
}

// A missing object gives an empty `Reply`, whose own reads all fall back, so chains need no
// checks: `object(a).integer(b, 5)` is 5 when `a` is absent.
Reply Reply::object(std::string_view key) const { return asReply(find(key), key); }
ReplyArray Reply::array(std::string_view key) const { return ReplyArray(find(key), key); }
std::vector<int> Reply::integers(std::string_view key) const { return array(key).integers(); }
std::vector<std::string> Reply::texts(std::string_view key) const { return array(key).texts(); }
std::vector<Reply> Reply::objects(std::string_view key) const { return array(key).objects(); }

std::vector<int> Reply::bytes(std::string_view key) const {
  std::vector<int> numbers;
  updateBytes(key, numbers);
  return numbers;
}

std::string Reply::bytesAsText(std::string_view key) const {
  const auto* bytes = expect<sfs::Bytes>(find(key), key);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool Reply::update(std::string_view key, int& field) const { return store(find(key), key, field); }
bool Reply::update(std::string_view key, bool& field) const { return store(find(key), key, field); }
bool Reply::update(std::string_view key, std::string& field) const { return store(find(key), key, field); }

bool Reply::update(std::string_view key, float& field) const {
  std::optional<float> number = expectReal(find(key), key);
  if (number) field = *number;
  return number.has_value();
}

// An empty array still counts as there: it clears the field and answers true. Only an absent or
// mistyped value leaves the field alone.
bool Reply::update(std::string_view key, std::vector<int>& field) const {
  ReplyArray elements = array(key);
  if (elements) field = elements.integers();
  return static_cast<bool>(elements);
}

bool Reply::update(std::string_view key, std::vector<std::string>& field) const {
  ReplyArray elements = array(key);
  if (elements) field = elements.texts();
  return static_cast<bool>(elements);
}

bool Reply::update(std::string_view key, std::span<int> row) const {
  std::vector<int> numbers;
  if (!update(key, numbers)) return false;
  // The shorter side sets the length. Three numbers into a row of five leave the last two as they
  // were; three into a row of two drop the third.
  std::copy_n(numbers.begin(), std::min(numbers.size(), row.size()), row.begin());
  return true;
}

bool Reply::updateBytes(std::string_view key, std::vector<int>& field) const {
  const auto* bytes = expect<sfs::Bytes>(find(key), key);
  if (bytes) field.assign(bytes->begin(), bytes->end());
  return bytes != nullptr;
}

// The shared empty object is static so that the reference stays valid when there is no object to
// refer to.
const sfs::Object& Reply::raw() const {
  static const sfs::Object empty;
  return object_ ? *object_ : empty;
}

// Keeps a view of `key`, not a copy, so the key's text must last as long as the array is read.
ReplyArray::ReplyArray(const sfs::Value* value, std::string_view key) : key_(key) {
  if (!value) return;
  auto adopt = [&]<class T>(const T& data) {
    if constexpr (isArray<T>) {
      array_ = value;
      count_ = static_cast<int>(data.size());
    }
  };
  std::visit(adopt, value->data());
  // Without a key nothing is noted here; `array(int)` relies on this, as it notes the mismatch
  // itself under the outer key.
  if (!array_ && !key.empty()) ReplyNotes::note(key, *value);
}

/// Null in a packed array, which holds neither objects nor arrays.
const sfs::Value* ReplyArray::element(int index) const {
  // Points into the message because the `Reply` or `ReplyArray` made from it keeps the address;
  // the copy that `scalar` returns would be gone by then.
  const auto* elements = as<sfs::Array>(array_);
  return elements && index >= 0 && index < count_ ? &(*elements)[index] : nullptr;
}

sfs::Value ReplyArray::scalar(int index) const {
  // Also covers an empty `ReplyArray`: its count is 0, so no index gets past this line to the null
  // `array_`.
  if (index < 0 || index >= count_) return {};
  auto pick = [&]<class T>(const T& data) -> sfs::Value {
    if constexpr (isArray<T>) return data[index];
    return {};
  };
  return std::visit(pick, array_->data());
}

template <class T>
std::optional<T> ReplyArray::typed(int index) const {
  sfs::Value value = scalar(index);
  // The value is a local copy, so a string can be moved out of it without touching the message.
  if (T* found = value.get<T>()) return std::move(*found);
  noteElement(value);
  return std::nullopt;
}

void ReplyArray::noteElement(const sfs::Value& found) const {
  if (!found.isNull()) ReplyNotes::note(std::string(key_) + "[]", found);
}

bool ReplyArray::holdsInteger(int index) const { return scalar(index).get<int>() != nullptr; }
int ReplyArray::integer(int index, int fallback) const { return typed<int>(index).value_or(fallback); }
bool ReplyArray::flag(int index, bool fallback) const { return typed<bool>(index).value_or(fallback); }

float ReplyArray::real(int index, float fallback) const {
  sfs::Value value = scalar(index);
  const std::optional<float> number = asReal(&value);
  if (!number) noteElement(value);
  return number.value_or(fallback);
}

std::string ReplyArray::text(int index, std::string_view fallback) const {
  return typed<std::string>(index).value_or(std::string(fallback));
}

Reply ReplyArray::object(int index) const {
  if (const auto* object = as<sfs::Object>(element(index))) return Reply(*object);
  // `element` is null for a packed array, so the value to note comes from `scalar`, which reads
  // both kinds. An index outside the array gives a null there, and no note.
  noteElement(scalar(index));
  return Reply();
}

ReplyArray ReplyArray::array(int index) const {
  ReplyArray inner(element(index));
  if (!inner) noteElement(scalar(index));
  // Set after construction, so deeper mismatches are noted under the outer key too: one at
  // `list[0][1]` appears as "list[]".
  inner.key_ = key_;
  return inner;
}

std::vector<int> ReplyArray::integers() const {
  return collect(count_, [this](int index) { return integer(index); });
}

std::vector<bool> ReplyArray::flags() const {
  return collect(count_, [this](int index) { return flag(index); });
}

std::vector<float> ReplyArray::reals() const {
  return collect(count_, [this](int index) { return real(index); });
}

std::vector<std::string> ReplyArray::texts() const {
  return collect(count_, [this](int index) { return text(index); });
}

std::vector<Reply> ReplyArray::objects() const {
  std::vector<Reply> found = collect(count_, [this](int index) { return object(index); });
  // Drops the places of elements that are not objects, so positions may shift: an object, a 5 and
  // an object give two replies. An object without keys stays.
  std::erase_if(found, std::logical_not());
  return found;
}

// Unlike `objects`, keeps an empty `ReplyArray` for an element that is not an array, so positions
// match the message.
std::vector<ReplyArray> ReplyArray::arrays() const {
  return collect(count_, [this](int index) { return array(index); });
}
