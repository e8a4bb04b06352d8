#include "widgets/shop_goods.h"

#include <fmt/format.h>

#include "client/items/rewards.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/resource_paths.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

GoodLook Utility::lookOfGood(const ArchShopData& good) {
  const ItemKind kind = getItemType(good.id);
  GoodLook look;
  if (kind == ItemKind::Box) {
    look = {createItemIcon(kind, good.icon), getItemName(good.nid)};
  } else if (kind == ItemKind::Amulet) {
    look = {piece::pictureIfAny(getOthersPath(fmt::format("amuletIcon/item_icon_{}.png", good.icon))),
            getItemName(good.id)};
  } else {
    look = {createItemIcon(kind, good.id), getItemName(good.id)};
  }
  if (!look.icon) look.icon = createItemIconEx(good.id);
  return look;
}
