#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace sfs {

class Value;
struct Entry;

/// A list whose elements each have a type of their own: `sfs::Array{1, "two", sfs::Object{{"three", 3}}}`.
using Array = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;

/// Typed values by key, in the order in which they were first put: `sfs::Object{{"pos", 3}, {"name", name}}`.
class Object {
 public:
  Object();
  Object(std::initializer_list<Entry> entries);
  /// Of entries that share a key, the last gives the value and the first the place.
  static Object fromEntries(std::vector<Entry> entries);
  Object(const Object&);
  Object(Object&&) noexcept;
  Object& operator=(const Object&);
  Object& operator=(Object&&) noexcept;
  ~Object();

  /// Replaces the value of a key that is already there, which keeps its place.
  void put(std::string_view key, Value value);
  void erase(std::string_view key);

  bool contains(std::string_view key) const { return find(key) != nullptr; }
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  /// Null when the key is absent or holds another type: `object.get<int>("ret")`.
  template <class T>
  const T* get(std::string_view key) const;
  template <class T>
  T getOr(std::string_view key, T fallback = {}) const;
  /// The key's value, or the null value. For tests above all: `EXPECT_EQ(request["pos"], 3)`.
  const Value& operator[](std::string_view key) const;

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Entry* begin() const;
  const Entry* end() const;

  /// The same entries in the same order.
  bool operator==(const Object&) const;

 private:
  std::vector<Entry> entries_;
};

/// One value of the protocol. Its type is the C++ type that it was made from, and nothing ever converts it.
class Value {
 public:
  /// Each alternative stands at the index that is its type byte on the wire.
  using Data =
      std::variant<std::monostate, bool, std::int8_t, std::int16_t, int, std::int64_t, float, double, std::string,
                   std::vector<bool>, Bytes, std::vector<std::int16_t>, std::vector<int>, std::vector<std::int64_t>,
                   std::vector<float>, std::vector<double>, std::vector<std::string>, Array, Object>;

  // All of these are defined out of line, which spares every request builder the variant's code.
  Value();
  Value(bool value);
  Value(std::int8_t value);
  Value(std::int16_t value);
  Value(int value);
  Value(std::int64_t value);
  Value(float value);
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(std::vector<bool> values);
  Value(Bytes values);
  Value(std::vector<std::int16_t> values);
  Value(std::vector<int> values);
  Value(std::vector<std::int64_t> values);
  Value(std::vector<float> values);
  Value(std::vector<double> values);
  Value(std::vector<std::string> values);
  Value(Array values);
  Value(Object value);
  /// An enumerator travels as an int.
  template <class Enum>
    requires std::is_enum_v<Enum>
  Value(Enum value) : Value(static_cast<int>(value)) {}
  /// Any other pointer would silently become a bool.
  Value(const void*) = delete;

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool isNull() const { return data_.index() == 0; }
  /// Null when the value is of another type.
  template <class T>
  const T* get() const {
    return std::get_if<T>(&data_);
  }
  template <class T>
  T* get() {
    return std::get_if<T>(&data_);
  }
  template <class T>
  T getOr(T fallback = {}) const {
    const T* value = get<T>();
    return value ? *value : fallback;
  }
  const Data& data() const { return data_; }

  bool operator==(const Value&) const;

 private:
  Data data_;
};

struct Entry {
  Entry(std::string_view key, Value value);
  bool operator==(const Entry& other) const { return key == other.key && value == other.value; }

  std::string key;
  Value value;
};

template <class T>
const T* Object::get(std::string_view key) const {
  const Value* value = find(key);
  return value ? value->get<T>() : nullptr;
}

template <class T>
T Object::getOr(std::string_view key, T fallback) const {
  const T* value = get<T>(key);
  return value ? *value : fallback;
}

/// For logs and test failures. It reads like JSON, with the less usual types named: `{"id": long(7)}`.
std::string describe(const Value& value);
std::ostream& operator<<(std::ostream& stream, const Value& value);
void PrintTo(const Object& object, std::ostream* stream);

}  // namespace sfs
