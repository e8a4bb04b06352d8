#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace java {

/// An argument or a result. The empty one is what a void method answers. Texts are UTF-8.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// A static method, named as the native interface names it: "a/b/Class", "method", "(I)V".
struct Method {
  std::string className;
  std::string name;
  std::string signature;
};

/// Whatever answers the calls: the virtual machine on a phone, a stand-in elsewhere.
class Backend {
 public:
  virtual ~Backend() = default;

  /// Nothing when the method is missing or throws.
  virtual std::optional<Value> callStatic(const Method& method, std::span<const Value> arguments) = 0;
};

/// Where calls go from now on. Until one is given, every method is missing.
void setBackend(std::shared_ptr<Backend> backend);

namespace detail {
std::optional<Value> call(std::string_view className, std::string_view name, std::span<const Value> arguments,
                          const Value& resultType);

template <class T>
Value toValue(const T& argument) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(argument));
  } else {
    return argument;
  }
}
}  // namespace detail

/// Calls the static method whose signature the C++ types spell. Nothing when it is missing or throws.
template <class Result, class... Args>
std::optional<Result> ask(std::string_view className, std::string_view name, const Args&... args) {
  const std::array<Value, sizeof...(Args)> arguments{detail::toValue(args)...};
  const auto answer = detail::call(className, name, arguments, Result{});
  if (!answer || !std::holds_alternative<Result>(*answer)) return std::nullopt;
  return std::get<Result>(*answer);
}

/// Calls a static void method, or skips it when it is missing.
template <class... Args>
void call(std::string_view className, std::string_view name, const Args&... args) {
  ask<std::monostate>(className, name, args...);
}

}  // namespace java
