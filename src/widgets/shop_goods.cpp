/*
 * Builds the cells of the shops' goods and lays them out in rows. The caller's `makeCell` makes
 * each cell, and the list receives finished rows. For a tomb good, the look is worked out first
 * and then spread over a cell of that shop's layout.
 */
#include "widgets/shop_goods.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/arch/arch.h"
#include "client/items/rewards.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr int cellsPerRow = 4;

}  // namespace

Owned<UILayer> goodsCell(LayoutId layout) {
  auto cell = UILayer::layerWithMapFile(routeTable().layoutOf(layout));
  cell->setSwallowTouches(false);
  return cell;
}

void fillGoodsRows(ScrollList& list, int count, const std::function<Owned<UILayer>(int index)>& makeCell, float gap) {
  list.removeAllSubNode(true);
  // With 10 goods the rows start at 0, 4 and 8, and the last holds two cells. A count of 0 leaves
  // the list empty.
  for (int first = 0; first < count; first += cellsPerRow) {
    auto row = make<Node>();
    float cellHeight = 0;
    for (int index = first; index < std::min(count, first + cellsPerRow); ++index) {
      Owned<UILayer> cell = makeCell(index);
      // A layout's origin is its upper-left corner.
      cell->setPosition({static_cast<float>(index - first) * (cell->width() + gap), cell->height()});
      cellHeight = std::max(cellHeight, cell->height());
      row->addChild(std::move(cell));
    }
    // The height is known only now, as the tallest cell sets it.
    row->setSize({list.width(), cellHeight});
    list.addSubNode(std::move(row));
  }
}

GoodLook Utility::lookOfGood(const ArchShopData& good) {
  const ItemKind kind = getItemType(good.id);
  GoodLook look;
  if (kind == ItemKind::Box) {
    // A box is the one kind whose name comes from `nid`; the others are named by `id`.
    look = {createItemIcon(kind, good.icon), getItemName(good.nid)};
  } else if (kind == ItemKind::Amulet) {
    look = {piece::comingIfAny(getOthersPath(fmt::format("amuletIcon/item_icon_{}.png", good.icon))),
            getItemName(good.id)};
  } else {
    look = {createItemIcon(kind, good.id), getItemName(good.id)};
  }
  // Catches whichever branch found no picture, not just the last one.
  if (!look.icon) look.icon = createItemIconEx(good.id);
  return look;
}

ShownGood Utility::tombGoodsCell(const ArchShopData& good, bool affordable) {
  Owned<UILayer> cell = goodsCell(LayoutId::TombExchangeGood);
  GoodLook look = lookOfGood(good);
  cell->setText("lab_title", look.name);
  Node* icon = addChildInCenterPos(cell->node("icon_bg"), std::move(look.icon));
  cell->setText("lab_name", good.price);
  cell->setText("lab_num", fmt::format("x{}", good.num));
  cell->setText("lab_level", good.lv != 0 ? fmt::format("Lv{}", good.lv) : "");
  // Level 0 means no level to show: the text is emptied and its backing hidden with it.
  cell->setVisible("lv_bg", good.lv != 0);
  if (!affordable) setSpriteGrayTexture(cell->node<Sprite>("btn_exchange"));
  return {std::move(cell), icon};
}
