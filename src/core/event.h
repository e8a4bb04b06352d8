#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

/// A name of the event bus, and the type of what every firing of it carries: `Event<int>`, or `Event<>` for nothing.
/// The events are declared under "core/constants/events/", a header to each group of features, included where used.
template <class Payload = void>
struct Event {
  /// Explicit, so that a bare text is never taken for a declared event.
  constexpr explicit Event(std::string_view name) : name(name) {}

  std::string_view name;
};

/// A value that `Event<Payload>` may carry: the payload itself, or what converts to it without narrowing.
template <class Value, class Payload>
concept EventValue = !std::is_void_v<Payload> && std::convertible_to<Value, Payload> &&
                     requires(Value&& value) { Payload{std::forward<Value>(value)}; };
