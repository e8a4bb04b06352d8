#pragma once

#include <concepts>
#include <utility>

#include "core/engine_names.h"
#include "core/event_data.h"

/// What an opener hands to a pop-up: a number, a record by value, a screen, or a screen and one of the others. The
/// pop-up is built a frame later, so a screen is held weakly.
class RouteArgument : public EventData {
 public:
  RouteArgument() = default;

  template <class Value>
    requires(!std::is_pointer_v<Value> && !std::same_as<Value, RouteArgument>)
  RouteArgument(Value value) : EventData(std::move(value)) {}

  RouteArgument(Node* screen, EventData value = {}) : EventData(std::move(value)), screen_(screen) {}

  /// Null when none was given, when it has closed since, or when it is no `Screen`.
  template <class Screen = Node>
  Screen* screen() const {
    return dynamic_cast<Screen*>(screen_.get());
  }

 private:
  Handle<Node> screen_;
};
