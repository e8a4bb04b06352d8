#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

/// The root of a tree that the director can run. Window-sized, like a layer.
class Scene : public Node {
 public:
  Scene();
};

}  // namespace engine
