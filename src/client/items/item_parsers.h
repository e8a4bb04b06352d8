#pragma once

#include <memory>
#include <vector>

#include "client/items/item.h"
#include "client/items/rewards.h"
#include "net/reply.h"

// A key that the server always sends reads as 0 when it is missing.
namespace NetPort {

std::shared_ptr<const EmhEquipment> getEquFromObj(const Reply& item);
std::shared_ptr<const EmhCoat> getCoatFromObj(const Reply& item);
std::shared_ptr<const EmhProp> getPropFromObj(const Reply& item);
std::shared_ptr<const EmhPet> getPetFromObj(const Reply& item);
std::shared_ptr<const EmhBox> getBoxFromObj(const Reply& item);
/// Of the kind that its id tells; null for an id of 0 or less, which `reply.list(key::list, getItemFromObj)` skips.
ItemRef getItemFromObj(const Reply& item);
/// The same for the workbenches, which hold no boxes: every id past the coats is a pet's.
ItemRef getExtraItemFromObj(const Reply& item);
/// The same again for what is worn, where a prop is no item either.
ItemRef getBodyItemFromObj(const Reply& item);

/// Only the byte 1 locks an evolution skill, whereas any byte but 0 locks a plain one.
std::vector<bool> getPetEvolveLocksFromObj(const Reply& pet);

BoxItem getBoxItemFromObj(const Reply& item);
ActivityItem getActivityItemFromObj(const Reply& item);
ArchShopData getArchShopDataFromObj(const Reply& offer);

}  // namespace NetPort
