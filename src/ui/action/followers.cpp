/*
 * Keeps the one list of follower records that all code shares; new records go to its end.
 */
#include "ui/action/followers.h"

#include <algorithm>

#include "platform/engine/base/service.h"

std::vector<FollowNode>& vFollowNode() { return engine::service<std::vector<FollowNode>>(); }

namespace Utility {

void addFollowNode(Node* node, std::string_view tagPath) {
  if (!node) return;
  // Outside a battle nobody else drops the followers that are gone.
  std::erase_if(vFollowNode(), [&](const FollowNode& earlier) {
    // The handle is tested before the tag is read through it. A figure adds its part again at
    // every rewind, and dropping the earlier record here keeps the list from growing.
    return !earlier.node || (earlier.tagPath == tagPath && earlier.node->tag() == node->tag());
  });
  vFollowNode().push_back({node, std::string(tagPath)});
}

void removeFollowNode(const Node* node) {
  auto& followers = vFollowNode();
  const auto found = std::ranges::find_if(followers, [node](const FollowNode& record) { return record.node == node; });
  if (found != followers.end()) followers.erase(found);
}

}  // namespace Utility
