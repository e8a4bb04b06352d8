#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// What an event carries: nothing, a number (a flag or an enumerator counts as one), a text, or any record by value.
/// A getter asked for another kind than the one held answers zero, empty or null.
class EventData {
 public:
  EventData() = default;

  template <class Value>
    requires(!std::same_as<Value, EventData> && !std::is_null_pointer_v<Value>)
  EventData(Value value) {
    if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
      number_ = static_cast<int>(value);
    } else if constexpr (std::convertible_to<Value, std::string_view>) {
      payload_ = std::string(std::move(value));
    } else {
      payload_ = std::move(value);
    }
  }

  /// True for no data, and for 0 and false, which subscribers cannot tell from it.
  bool empty() const { return number_ == 0 && !payload_.has_value(); }

  int integer() const { return number_; }
  bool flag() const { return number_ != 0; }
  std::string text() const {
    const auto* held = get<std::string>();
    return held ? *held : std::string();
  }
  /// The record, when it is exactly a `Value`. It lives as long as this data does.
  template <class Value>
  const Value* get() const {
    return std::any_cast<Value>(&payload_);
  }

 private:
  int number_ = 0;
  std::any payload_;
};
