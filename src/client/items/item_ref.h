#pragma once

#include <memory>
#include <vector>

struct EmhItem;

/// An item as everybody holds it: shared and never changed, so it stays good after a reply has replaced it in the
/// model. Null for "no item".
using ItemRef = std::shared_ptr<const EmhItem>;
using ItemList = std::vector<ItemRef>;
