/*
 * Answers what the bag holds of an item by running each entry of the bag's list through one shared
 * test, then counting the matches or collecting their positions.
 */
#include "client/bag/stock.h"

#include "client/bag/bag.h"
#include "client/client.h"

namespace Utility {
namespace {

bool matches(const EmhItem& item, const ItemQuery& query) {
  // A missing level is replaced by the item's own and so fits; a missing exception differs from
  // every position.
  return item.iItemId == query.id && item.iUpLevel == query.level.value_or(item.iUpLevel) &&
         item.iPos != query.except && !position::isWorn(item.iPos);
}

}  // namespace

int getItemCount(const ItemQuery& query) {
  int count = 0;
  for (const ItemRef& item : model().bag.bagItems) {
    if (!matches(*item, query)) continue;
    const auto prop = itemAs<EmhProp>(item);
    // Only a prop marked isNum adds its stack size; anything else adds 1.
    count = safeAdd(count, prop && prop->isNum ? prop->iNum : 1);
  }
  return count;
}

std::vector<int> getItemPostionList(const ItemQuery& query) {
  std::vector<int> positions;
  for (const ItemRef& item : model().bag.bagItems) {
    if (matches(*item, query)) positions.push_back(item->iPos);
  }
  return positions;
}

std::optional<int> getPropPostion(const ItemQuery& query) {
  const std::vector<int> positions = getItemPostionList(query);
  if (positions.empty()) return std::nullopt;
  return positions.front();
}

}  // namespace Utility
