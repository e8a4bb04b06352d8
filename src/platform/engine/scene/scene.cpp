/*
 * Fits the root to the window, its lower-left corner at the position, scaling and turning about
 * its centre.
 */
#include "platform/engine/scene/scene.h"

#include "platform/engine/scene/director.h"

namespace engine {

Scene::Scene() {
  setAnchor(anchor::centre);
  ignoreAnchorForPosition(true);
  Node::setSize(winSize());
}

}  // namespace engine
