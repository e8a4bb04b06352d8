#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

class ScrollList;
struct ArchShopData;

/// How a good of the shops that are paid in curios or in warrior points shows: a box by its own icon and the name of
/// its name item, an amulet by its icon, anything else as its item, and a currency as itself.
struct GoodLook {
  Owned<Sprite> icon;  ///< null when there is no picture
  std::string name;
};

/// A good's cell, and its picture when it has one.
struct ShownGood {
  Owned<UILayer> cell;
  Node* icon = nullptr;
};

/// A cell of "exchange_item.map", or of another layout of its kind. Its buttons get their touches from the list that
/// holds it, so that each answers only over itself, and a drag that begins on one moves the list.
Owned<UILayer> goodsCell(LayoutId layout = LayoutId::ExchangeGood);
/// Empties the list, and puts `count` cells in rows of four, `gap` apart. A row goes into the list whole, so that the
/// list knows every cell in it.
void fillGoodsRows(ScrollList& list, int count, const std::function<Owned<UILayer>(int index)>& makeCell,
                   float gap = 0);

namespace Utility {

GoodLook lookOfGood(const ArchShopData& good);

/// A cell of "tomb_exchange_item.map" showing the good, its price, count and level; its "btn_exchange" is grey, and
/// still touchable, when the player cannot pay. The currency beside the price is the caller's.
ShownGood tombGoodsCell(const ArchShopData& good, bool affordable);

}  // namespace Utility
