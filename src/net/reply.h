#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/sfs/value.h"

class ReplyArray;

/// A key, or the elements of an array under a key ("list[]"), that held another type than the one read.
struct Mismatch {
  std::string key;
  std::string_view found;

  bool operator==(const Mismatch&) const = default;
};

/// Hears what the reads of replies on this thread find mistyped while it lives, each key and type once. Scopes nest:
/// the innermost hears. The dispatcher holds one around each command, so that a server that sends a key as another
/// type is told of in the log rather than read silently as nothing.
class ReplyNotes {
 public:
  ReplyNotes();
  ~ReplyNotes();
  ReplyNotes(const ReplyNotes&) = delete;
  ReplyNotes& operator=(const ReplyNotes&) = delete;

  const std::vector<Mismatch>& mismatches() const { return mismatches_; }

  /// For the readers: tells the scope in force, if there is one.
  static void note(std::string_view key, const sfs::Value& found);

 private:
  std::vector<Mismatch> mismatches_;
  ReplyNotes* outer_;
};

/// "int", "string", "object", "int array" and so on: the type of a value as the log names it.
std::string_view typeName(const sfs::Value& value);

/// The one checked way to read what the server sent: a whole reply, or an object inside it.
///
/// Nothing here fails. A key that is absent or holds another type gives the fall-back, an empty list or an empty
/// `Reply`, and leaves the field of an `update` alone. Another type is noted to the `ReplyNotes` in scope, if any; an
/// absent key, or a null, is not. It is a view: cheap to copy, and good while the message lives.
class Reply {
 public:
  Reply() = default;
  Reply(const sfs::Object& object [[clang::lifetimebound]]) : object_(&object) {}

  /// False for an object that was not there: `if (Reply tune = reply.object(key::tune))`.
  explicit operator bool() const { return object_ != nullptr; }
  bool has(std::string_view key) const { return find(key) != nullptr; }
  /// For a key that a server sends in either of two types; these probes note nothing.
  bool holdsInteger(std::string_view key) const { return find(key) && find(key)->get<int>(); }
  bool holdsText(std::string_view key) const { return find(key) && find(key)->get<std::string>(); }

  int integer(std::string_view key, int fallback = 0) const;
  bool flag(std::string_view key, bool fallback = false) const;
  float real(std::string_view key, float fallback = 0) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  Reply object(std::string_view key) const;
  /// For reading by index, and for arrays of arrays.
  ReplyArray array(std::string_view key) const;

  /// An element of another type reads as 0 or as empty, so that the others keep their places.
  std::vector<int> integers(std::string_view key) const;
  std::vector<std::string> texts(std::string_view key) const;
  /// A byte array, as one int of 0 to 255 for each byte.
  std::vector<int> bytes(std::string_view key) const;
  /// A byte array, as one character for each byte.
  std::string bytesAsText(std::string_view key) const;

  /// The objects of an array: `for (Reply entry : reply.objects(key::list))`. Other elements are skipped.
  std::vector<Reply> objects(std::string_view key) const;
  /// One record for each object of an array. A `read` that answers an optional or a smart pointer skips an element by
  /// answering an empty one; optionals are unwrapped.
  template <class Read>
  auto list(std::string_view key, Read read) const;

  // Each `update` stores the value only when it is there, and answers whether it was.
  bool update(std::string_view key, int& field) const;
  bool update(std::string_view key, bool& field) const;
  bool update(std::string_view key, float& field) const;
  bool update(std::string_view key, std::string& field) const;
  bool update(std::string_view key, std::vector<int>& field) const;
  bool update(std::string_view key, std::vector<std::string>& field) const;
  /// Fills a fixed row from the front with as many ints as fit, and keeps the rest of it.
  bool update(std::string_view key, std::span<int> row) const;
  template <class Enum>
    requires std::is_enum_v<Enum>
  bool update(std::string_view key, Enum& field) const;
  /// Replaces a list of records as `list` would, or a single record with what `read` makes of an object.
  template <class Field, class Read>
  bool update(std::string_view key, Field& field, Read read) const;
  bool updateBytes(std::string_view key, std::vector<int>& field) const;

  /// The object itself, for walking its keys or keeping a copy. Empty when there is none.
  const sfs::Object& raw() const;

 private:
  const sfs::Value* find(std::string_view key) const { return object_ ? object_->find(key) : nullptr; }

  const sfs::Object* object_ = nullptr;
};

/// An array inside a reply, be its elements typed one by one or packed. An index outside it gives the fall-back.
class ReplyArray {
 public:
  ReplyArray() = default;
  /// Empty unless the value is an array. Byte arrays do not count: they are read with `Reply::bytes`. With a `key`,
  /// another value is noted under it, and so is an element of another type than the one read, as "key[]".
  explicit ReplyArray(const sfs::Value* value, std::string_view key = {});

  explicit operator bool() const { return array_ != nullptr; }
  int count() const { return count_; }
  bool holdsInteger(int index) const;

  int integer(int index, int fallback = 0) const;
  bool flag(int index, bool fallback = false) const;
  float real(int index, float fallback = 0) const;
  std::string text(int index, std::string_view fallback = {}) const;
  Reply object(int index) const;
  ReplyArray array(int index) const;

  std::vector<int> integers() const;
  std::vector<bool> flags() const;
  std::vector<float> reals() const;
  std::vector<std::string> texts() const;
  std::vector<Reply> objects() const;
  std::vector<ReplyArray> arrays() const;
  template <class Read>
  auto list(Read read) const;

 private:
  const sfs::Value* element(int index) const;
  sfs::Value scalar(int index) const;
  /// `scalar(index)` as a `T`, or null after noting another type.
  template <class T>
  std::optional<T> typed(int index) const;
  void noteElement(const sfs::Value& found) const;

  const sfs::Value* array_ = nullptr;
  int count_ = 0;
  std::string_view key_;
};

template <class Read>
auto ReplyArray::list(Read read) const {
  using Result = std::remove_cvref_t<std::invoke_result_t<Read&, const Reply&>>;
  if constexpr (requires(Result result) { result.has_value(); }) {
    std::vector<typename Result::value_type> records;
    for (const Reply& entry : objects()) {
      if (Result record = read(entry)) records.push_back(std::move(*record));
    }
    return records;
  } else {
    std::vector<Result> records;
    for (const Reply& entry : objects()) records.push_back(read(entry));
    if constexpr (requires { typename Result::element_type; }) std::erase(records, nullptr);
    return records;
  }
}

template <class Read>
auto Reply::list(std::string_view key, Read read) const {
  return array(key).list(read);
}

template <class Enum>
  requires std::is_enum_v<Enum>
bool Reply::update(std::string_view key, Enum& field) const {
  int number = 0;
  if (!update(key, number)) return false;
  field = static_cast<Enum>(number);
  return true;
}

template <class Field, class Read>
bool Reply::update(std::string_view key, Field& field, Read read) const {
  if constexpr (std::same_as<Field, decltype(list(key, read))>) {
    ReplyArray records = array(key);
    if (records) field = records.list(read);
    return static_cast<bool>(records);
  } else {
    Reply record = object(key);
    if (record) field = read(record);
    return static_cast<bool>(record);
  }
}
