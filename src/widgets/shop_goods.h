#pragma once

#include <string>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"

struct ArchShopData;

/// How a good of the shops that are paid in curios or in warrior points shows: a box by its own icon and the name of
/// its name item, an amulet by its icon, anything else as its item, and a currency as itself.
struct GoodLook {
  Owned<Sprite> icon;  ///< null when there is no picture
  std::string name;
};

namespace Utility {

GoodLook lookOfGood(const ArchShopData& good);

}  // namespace Utility
