/*
 * Decides whether one step at the forge is paid with a stone or with gold, and draws that price.
 * The stones are counted once, in the constructor, so affordable() and draw() judge by the same
 * number, and an object kept while the bag changes would be out of date.
 */
#include "screens/home/forge/stone_price.h"

#include <utility>

#include "client/bag/stock.h"
#include "client/forge/prices.h"
#include "client/player/wallet.h"
#include "screens/home/forge/forge_looks.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

StonePrice::StonePrice(int equipmentLevel, StuffUse use)
    : level_(equipmentLevel),
      use_(use),
      stoneId_(Utility::getStuffId(equipmentLevel, use)),
      owned_(Utility::getItemCount({.id = stoneId_})) {}

bool StonePrice::affordable() const {
  return owned_ > 0 || Utility::getCurGlod() >= forgePrice::ofMissingStone(level_, use_);
}

void StonePrice::draw(Node& holder, Point at, Node& stock) const {
  // One stone pays in full, so gold counts only when there are none.
  const bool inStones = owned_ > 0;
  auto icon = inStones ? Utility::createItemIcon(ItemKind::Prop, stoneId_) : piece::image("public/icon_gold.png");
  const int amount = inStones ? 1 : forgePrice::ofMissingStone(level_, use_, 1);
  if (icon) forgeLook::writeBeside(*icon, forgeWord("forge_times", amount));
  holder.removeAllChildren();
  piece::put(holder, std::move(icon), anchor::left, at);
  forgeLook::showStock(stock, owned_, Utility::createItemIcon(ItemKind::Prop, stoneId_));
}
