#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace route_detail {

/// The type's name as it is written, such as "GemQuestion".
template <class Value>
constexpr std::string_view typeName() {
  if constexpr (std::same_as<Value, std::string>) {
    return "text";
  } else {
    const std::string_view function = __PRETTY_FUNCTION__;
    const std::string_view marker = "Value = ";
    const std::size_t start = function.find(marker);
    if (start == std::string_view::npos) return function;
    std::string_view name = function.substr(start + marker.size());
    name = name.substr(0, name.find_first_of(";]"));
    const std::string_view unnamed = "(anonymous namespace)::";
    return name.starts_with(unnamed) ? name.substr(unnamed.size()) : name;
  }
}

/// One address for each type, to tell what a holder holds.
template <class Value>
inline constexpr char typeTag = 0;

}  // namespace route_detail

/// The type of what a pop-up is opened with: its name is for the log.
struct ArgumentType {
  const void* tag = nullptr;
  std::string_view name = "no argument";

  template <class Value>
  static constexpr ArgumentType of() {
    return {&route_detail::typeTag<Value>, route_detail::typeName<Value>()};
  }
  bool operator==(const ArgumentType& other) const { return tag == other.tag; }
};

/// What an opener hands to a pop-up: one value of the type that the pop-up declares as its `Argument`, or nothing. A
/// text is held as a `std::string`. Asked for another type, it answers null.
///
///     openPopup(LayerId::ForgeChooseGem, PopupOpenStyle::Pop, GemQuestion{.fused = true});
class RouteArgument {
 public:
  RouteArgument() = default;

  template <class Given, class Value = std::decay_t<Given>>
    requires(!std::same_as<Value, RouteArgument> && !std::is_pointer_v<Value> && !std::is_null_pointer_v<Value>)
  RouteArgument(Given&& value)
      : type_(ArgumentType::of<Value>()), value_(std::make_shared<const Value>(std::forward<Given>(value))) {}

  /// Text, from a literal or a view.
  template <std::convertible_to<std::string_view> Text>
    requires(!std::same_as<std::decay_t<Text>, std::string> && !std::same_as<std::decay_t<Text>, RouteArgument>)
  RouteArgument(const Text& text) : RouteArgument(std::string(std::string_view(text))) {}

  bool empty() const { return value_ == nullptr; }
  /// Null when none was given, or when it is no `Value`.
  template <class Value>
  const Value* get() const {
    return is(ArgumentType::of<Value>()) ? static_cast<const Value*>(value_.get()) : nullptr;
  }
  /// Of that type; of none, for the type without a tag.
  bool is(const ArgumentType& type) const { return type.tag ? value_ && type_ == type : !value_; }
  /// Empty without a value.
  std::string_view typeName() const { return value_ ? type_.name : std::string_view(); }

 private:
  ArgumentType type_;
  std::shared_ptr<const void> value_;
};
