#include "screens/shop/stores/shop_layer.h"

#include <fmt/format.h>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/player/offers.h"
#include "client/shop/shop.h"
#include "client/shop/shop_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/constants/events/inventory.h"
#include "platform/engine/drawable/label.h"
#include "ui/router/route_table.h"
#include "widgets/gold_layer.h"
#include "widgets/item_cells.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr int shelfSize = 15;

const EquipmentShop& shelf() { return client().shop.equShop; }

std::string panelName(int index) { return fmt::format("bag_{}", index); }

/// The piece at that place of the shelf's list, unless it is sold.
const EmhEquipment* forSale(int index) {
  const ItemRef* found = findAt(shelf().shopEquipments, index);
  const auto* piece = found ? dynamic_cast<const EmhEquipment*>(found->get()) : nullptr;
  return piece && !piece->isSold ? piece : nullptr;
}

}  // namespace

bool ShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Shop))) return false;
  coverFather();
  onTap("btn_refresh", &ShopLayer::doRefresh);
  onTap("btn_close", &ShopLayer::handleClose);
  for (int index = 0; index < shelfSize; ++index) onTap(panelName(index), [this, index] { showShopPanel(index); });
  // The bar keeps itself up to date.
  Utility::createGoldLayer(this);
  listen(event::refreshShop, &ShopLayer::eventRefresh_Shop);
  ShopRequests::sendEquShop(false);
  ticking::countdown(*node<Label>("label_cd"), [] { return shelf().refresh; });
  endItemShopDiscount();
  Utility::checkTeach(*this);
  return true;
}

// A shelf that its answer has just filled may show icons that were never read: its places stay empty until a decoder
// thread has read them, and a shelf filled meanwhile takes its place.
void ShopLayer::eventRefresh_Shop() {
  const int set = Utility::getCurSet();
  const auto fill = [this, set, drawing = ++drawing_](bool empty) {
    if (drawing != drawing_) return;
    for (int index = 0; index < shelfSize; ++index) {
      Node* panel = node(panelName(index));
      panel->removeAllChildren();
      if (!empty && forSale(index))
        Utility::createItemIconInBag(panel, shelf().shopEquipments[index], {.setIndex = set});
    }
  };
  std::vector<ItemRef> goods;
  for (int index = 0; index < shelfSize; ++index) {
    if (forSale(index)) goods.push_back(shelf().shopEquipments[index]);
  }
  if (!Utility::whenCellPicturesRead(goods, set, guard([fill] { fill(false); }))) fill(true);
  node("info_layer")->removeAllChildren();
}

void ShopLayer::showShopPanel(int index) {
  const EmhEquipment* piece = forSale(index);
  if (!piece) return;
  auto card = Utility::createItemShowCard(shelf().shopEquipments[index],
                                          {.buttons = ItemButtons::Buy, .equipmentSet = Utility::getCurSet()});
  if (!card) return;
  card->setBtnLeftCallFunc({*this, [this, position = piece->iPos] { handleBuyEqu(position); }}, true);
  Node* place = node("info_layer");
  place->removeAllChildren();
  place->addChild(std::move(card));
}

void ShopLayer::handleBuyEqu(int position) { ShopRequests::sendEquBuy(position); }

/// Once the countdown has run out the shelf is filled anew for nothing; before, the player confirms the price, which
/// the server charges.
void ShopLayer::doRefresh() {
  if (shelf().refresh.left() == 0) return sendRefreshShop();
  Utility::confirmPrice("equshop_refresh", {*this, &ShopLayer::sendRefreshShop}, g_equ_iRefreshShopPrice);
}

void ShopLayer::sendRefreshShop() { ShopRequests::sendEquShop(true); }
