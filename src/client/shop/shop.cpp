#include "client/shop/shop.h"

#include <utility>

#include "client/client.h"
#include "client/items/item.h"

void EquipmentShop::setEquipmentSold(int pos) {
  for (ItemRef& offer : shopEquipments) {
    const auto equipment = itemAs<EmhEquipment>(offer);
    if (!equipment || equipment->iPos != pos) continue;
    // The change is made on a copy that then takes the offer's place, so other holders of the old
    // item still see it unsold.
    EmhEquipment sold = *equipment;
    sold.isSold = true;
    offer = shareItem(std::move(sold));
    return;
  }
}

void endItemShopDiscount() { model().shop.itemShop.discount = 0; }
