/*
 * Keeps a layer's place with the touch dispatcher in step with the stage: the wish to listen is
 * remembered, and entering or leaving adds or removes the layer.
 */
#include "platform/engine/scene/layer.h"

#include <utility>

#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/scene/director.h"

namespace engine {

Layer::Layer() {
  setAnchor(anchor::centre);
  ignoreAnchorForPosition(true);
  Node::setSize(winSize());
}

void Layer::listenToTouches(int priority, Swallow swallow) {
  listens_ = true;
  priority_ = priority;
  swallow_ = swallow;
  // Off the stage, the settings just wait for the entry.
  if (onStage()) stageChanged();
}

void Layer::stopListeningToTouches() {
  if (std::exchange(listens_, false)) touchDispatcher().remove(*this);
}

void Layer::stageChanged() {
  if (!listens_) return;
  if (onStage()) {
    touchDispatcher().add(*this, *this, priority_, swallow_);
  } else {
    touchDispatcher().remove(*this);
  }
}

}  // namespace engine
