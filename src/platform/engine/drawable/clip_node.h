#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

/// Shows its children only inside its own rectangle, from (0, 0) to its size. Clips nest. A node of another class clips
/// by calling `Renderer::pushClip` and `popClip` around its `visit`, as this one does.
class ClipNode : public Node {
 public:
  static Owned<ClipNode> create(Size size);

  void visit(Renderer& renderer, const Affine& parentToWorld) override;
};

}  // namespace engine
