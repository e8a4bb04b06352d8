#pragma once

#include "platform/engine/base/service.h"

template <template <class> class Ref>
struct FeatureStates;

/// What makes a feature's state writable. Only the model makes one, so that everyone else's
/// `engine::service<BagState>()` answers the state read-only, and a write to it does not build.
class ModelKey {
 public:
  template <class State>
  static const State& read() {
    return engine::service<State>(ModelKey());
  }

 private:
  ModelKey() = default;

  template <template <class> class Ref>
  friend struct FeatureStates;
};

/// The base of each feature's state, which the model alone writes.
using ModelState = engine::KeptBy<ModelKey>;
