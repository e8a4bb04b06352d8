#pragma once

#include "platform/engine/input/touch.h"
#include "platform/engine/scene/node.h"

namespace engine {

/// A window-sized node that stands by its lower-left corner, scales about its centre, and can take touches.
class Layer : public Node, public TouchDelegate {
 public:
  Layer();

  /// From now on the layer is offered touches whenever it is on stage, visible or not. Among equal priorities, whoever
  /// entered or called this last is asked first.
  void listenToTouches(int priority = 0, Swallow swallow = Swallow::yes);
  void stopListeningToTouches();

  Layer* asLayer() final { return this; }

 private:
  void stageChanged() final;

  bool listens_ = false;
  int priority_ = 0;
  Swallow swallow_ = Swallow::yes;
};

}  // namespace engine
