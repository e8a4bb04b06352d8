#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"

/// A node, such as a glow on a weapon, that the battle scene moves along with another.
struct FollowNode {
  Handle<Node> node;
  /// The tags that lead from the follower's parent to what it follows: "0,0,1".
  std::string tagPath;
};

/// All followers, oldest first. The battle scene empties it between battles.
std::vector<FollowNode>& vFollowNode();

namespace Utility {

/// Replaces an earlier follower of the same path that has the same tag.
void addFollowNode(Node* node, std::string_view tagPath);
/// Removes the node's first record.
void removeFollowNode(const Node* node);

}  // namespace Utility
