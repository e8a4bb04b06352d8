/*
 * Drops the followers whose node is gone, then takes the rest from last to first, finds each one's
 * target by its tag path and copies the target's centre, rotation and scale. A follower without a
 * target stays as it is.
 */
#include "battle/scene/follow_nodes.h"

#include "core/node_geometry.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/action/followers.h"

namespace {

Node* followedBy(const FollowNode& follower) {
  Node* parent = follower.node->parent();
  Node* target = Utility::getNodeByTag(parent, follower.tagPath);
  // A figure shows one of its two heads.
  return !target && follower.tagPath == "0,0,1" ? Utility::getNodeByTag(parent, "0,0,2") : target;
}

void follow(Node& node, const Node& target) {
  // Goes through world space, as the two may have different parents.
  node.setPosition(node.parent()->toLocal(target.toWorld(target.size().centre())));
  node.setRotation(target.rotation());

  const auto* picture = dynamic_cast<const Sprite*>(&target);
  const auto* ownPicture = dynamic_cast<const Sprite*>(&node);
  node.setScale(Utility::getParentScaleX(&target) * (picture && picture->flipX() ? -1.f : 1.f),
                Utility::getParentScaleY(&target) * (ownPicture && ownPicture->flipY() ? -1.f : 1.f));
}

}  // namespace

void moveFollowNodes() {
  // Has to come first, because the loop dereferences the nodes.
  std::erase_if(vFollowNode(), [](const FollowNode& follower) { return !follower.node; });
  for (auto follower = vFollowNode().rbegin(); follower != vFollowNode().rend(); ++follower) {
    if (const Node* target = followedBy(*follower)) follow(*follower->node, *target);
  }
}
