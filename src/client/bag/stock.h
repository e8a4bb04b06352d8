#pragma once

#include <optional>
#include <vector>

/// Which items of the bag are meant: `{.id = itemId::redGem, .level = 2}`.
struct ItemQuery {
  int id = 0;
  /// The upgrade level; nothing for any.
  std::optional<int> level = {};
  /// A position that does not count.
  std::optional<int> except = {};
};

// What the bag holds of one item. What is worn is no part of it.
namespace Utility {

/// A stack counts with its size.
int getItemCount(const ItemQuery& query);
/// In the order of the bag's list.
std::vector<int> getItemPostionList(const ItemQuery& query);
/// The first of them.
std::optional<int> getPropPostion(const ItemQuery& query);

}  // namespace Utility
