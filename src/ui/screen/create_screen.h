#pragma once

#include <utility>

#include "core/engine_names.h"

/// Constructs a screen, or any other node with an `init`, and initialises it. Null when that fails; whatever the
/// screen had registered by then has ended with it.
template <class Screen, class... Args>
Owned<Screen> createScreen(Args&&... args) {
  auto screen = make<Screen>(std::forward<Args>(args)...);
  if (!screen->init()) return nullptr;
  return screen;
}
