/*
 * Draws the node and its children with the renderer's clip set to the node's own rectangle in
 * world space, then lifts that clip again.
 */
#include "platform/engine/drawable/clip_node.h"

#include "platform/engine/render/renderer.h"

namespace engine {

Owned<ClipNode> ClipNode::create(Size size) {
  Owned<ClipNode> node = make<ClipNode>();
  node->setSize(size);
  return node;
}

void ClipNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!visible()) return;
  renderer.pushClip((parentToWorld * nodeToParent()).apply(Rect{{}, size()}));
  Node::visit(renderer, parentToWorld);
  renderer.popClip();
}

}  // namespace engine
