/*
 * Sells the item shop's goods by tab, fifteen panels to a page. The goods stay in
 * client().shop.itemShop, which the server's answers fill; the layer itself holds the tab, the
 * pager and the last countdown it asked about. The page count, the drawing and the taps all go
 * through walkGoods, so that a panel's position means the same goods in each. Opening asks for the
 * list, and its event redraws from the first page; an ended VIP countdown, or a purchase reported
 * on the VIP tab, asks for the list again.
 */
#include "screens/shop/stores/item_shop_layer.h"

#include <fmt/format.h>

#include "app/global_event.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/player/vip.h"
#include "client/shop/shop.h"
#include "client/shop/shop_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "platform/engine/drawable/label.h"
#include "ui/action/tab_looks.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/gold_layer.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

// Also the number of panels that the layout must have, bag_0 to bag_14.
constexpr int pageSize = 15;
constexpr int tabCount = 7;
enum Tab { Hot = 1, Boxes = 5, VipGoods = 6, Pets = 7 };
constexpr int badgeFontSize = 16;

const ItemShop& shop() { return client().shop.itemShop; }

// Tabs 2 to 4 have no name in the enum and share the props, which walkGoods then divides by
// iShopType.
const ItemList& goodsOf(int tab) {
  switch (tab) {
    case Hot: return shop().hotItems;
    case Boxes: return shop().boxes;
    case VipGoods: return shop().vipItems;
    case Pets: return shop().pets;
    default: return shop().props;
  }
}

std::string panelName(int index) { return fmt::format("bag_{}", index); }

}  // namespace

bool ItemShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ItemShop))) return false;
  coverFather();
  onTap("btn_close", &ItemShopLayer::handleClose);
  auto* vip = node<Sprite>("btn_vip");
  onTap(vip, &ItemShopLayer::handleVip);
  vip->setVisible(!g_isNoCharge);
  Utility::resetSpriteTexture(vip, Utility::getImagePath("iap/vip-BUTTON2.png"));
  // Turning a page redraws with false, because true would set the page back to 0 and undo the
  // turn.
  pages_.bind(*this, {.pageCount =
                          [this] {
                            int shown = 0;
                            walkGoods([&shown](int, const ItemRef&) { ++shown; });
                            // Rounds up: 31 goods give 45 / 15 = 3 pages. An empty tab gives 14 /
                            // 15 = 0, which is raised to one page.
                            return std::max(1, (shown + pageSize - 1) / pageSize);
                          },
                      .onTurn = [this] { refreshShop(false); }});
  // Hidden until a list has come; refreshDiscount shows it if there is a discount.
  node("discount")->parent()->setVisible(false);

  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  for (int tab = 1; tab <= tabCount; ++tab) {
    const std::string name = fmt::format("btn_shop{}", tab);
    if (tab == VipGoods) {
      setVisible(name, !g_isNoCharge);
      setVisible("flag_vip_time_bg", !g_isNoCharge);
    }
    addTab(
        name, look, [this, tab] { doClickBtn(tab); }, "group1");
  }
  // tab_ starts at 4, so btn_shop4 is marked. The loop above must have put the buttons in the
  // group first.
  selectedInTouchGroup(fmt::format("btn_shop{}", tab_), "group1");
  // The countdown runs even where the VIP tab is hidden, so that the goods are renewed on time.
  ticking::countdown(
      *node<Label>("lab_vip_time"), [] { return shop().vipRefresh; }, [this](int left) { vipCountdownEnded(left); });
  for (int panel = 0; panel < pageSize; ++panel) onTap(panelName(panel), [this, panel] { showShopPanel(panel); });

  // The bar keeps itself up to date.
  Utility::createGoldLayer(this);
  ShopRequests::sendItemShop();
  listen(event::refreshItemShop, &ItemShopLayer::eventRefresh_Shop);
  listen(event::itemShowVipBuy, &ItemShopLayer::eventRefreshVip);
  Utility::checkTeach(*this);
  return true;
}

void ItemShopLayer::onCleanUp() {
  endItemShopDiscount();
  UILayer::onCleanUp();
}

// The position passed on counts only the goods that are shown, not places in the list. On tab 3,
// entries of type 2, 3, null and 3 give two visits: the second entry as 0 and the fourth as 1.
// Tabs outside 2 to 4 have lists of their own, so their type is not checked.
void ItemShopLayer::walkGoods(const std::function<void(int shown, const ItemRef& goods)>& visit) const {
  const bool byShopType = tab_ >= 2 && tab_ <= 4;
  int shown = 0;
  for (const ItemRef& goods : goodsOf(tab_)) {
    if (!goods || (byShopType && goods->iShopType != tab_)) continue;
    visit(shown++, goods);
  }
}

void ItemShopLayer::doClickBtn(int tab) {
  // Set before the redraw, which picks the goods by tab_. The details are cleared afterwards, as
  // they belong to the tab just left.
  tab_ = tab;
  refreshShop(true);
  node("info_layer")->removeAllChildren();
}

void ItemShopLayer::refreshShop(bool resetPaging) {
  // All the panels are emptied first, since the last page may fill fewer than fifteen.
  for (int panel = 0; panel < pageSize; ++panel) node(panelName(panel))->removeAllChildren();
  if (resetPaging) pages_.setPage(0);
  const int first = pages_.page() * pageSize;
  walkGoods([this, first](int shown, const ItemRef& goods) {
    // On page 1, counted from 0, positions 15 to 29 go to panels 0 to 14. The return skips one
    // item and does not end the walk.
    if (shown < first || shown >= first + pageSize) return;
    Node* panel = node(panelName(shown - first));
    Utility::createItemIconInBag(panel, goods, {.showState = false});
    if (tab_ != VipGoods) return;
    // What the player has bought of the goods, against its limit.
    Sprite* badge = Utility::addChildByAnchorPos(panel, piece::image("ui_bag/lv-di.png"), {0.5f, 0});
    Utility::addChildInCenterPos(
        badge, piece::text(fmt::format("{}/{}", goods->iNum, goods->iMaxNum), badgeFontSize, engine::color::black));
  });
  // The number of pages may have changed with the tab or the list.
  pages_.refresh();
  refreshDiscount();
}

void ItemShopLayer::refreshDiscount() {
  auto* badge = node<Sprite>("discount");
  const int discount = shop().discount;
  badge->parent()->setVisible(discount > 0);
  if (discount <= 0) return;
  // The division drops the remainder: a discount of 20 picks shop/8z.png, and so does 25.
  Utility::resetSpriteTexture(badge, Utility::getImagePath(fmt::format("shop/{}z.png", 10 - discount / 10)));
}

void ItemShopLayer::showShopPanel(int panel) {
  ItemRef found;
  // Panel 4 on page 2 is position 34. Past the last goods nothing is found, and the tap does
  // nothing.
  const int wanted = pages_.page() * pageSize + panel;
  walkGoods([&found, wanted](int shown, const ItemRef& goods) {
    if (shown == wanted) found = goods;
  });
  if (!found) return;
  auto card = Utility::createItemShowCard(found, {.buttons = ItemButtons::Buy, .equipmentSet = Utility::getCurSet()});
  if (!card) return;
  // The id is copied into the callback, so the purchase does not depend on the list as it stands
  // when Buy is tapped.
  card->setBtnLeftCallFunc({*this, [this, shopId = found->iShopId] { handleBuyItem(shopId); }}, false);
  Node* place = node("info_layer");
  place->removeAllChildren();
  place->addChild(std::move(card));
}

void ItemShopLayer::handleBuyItem(int shopId) {
  if (shopId == -1) return;
  // Only the VIP tab has a level to reach; below it the player gets a message and no request is
  // sent.
  if (tab_ == VipGoods && Utility::getVipLevel() < g_sys_iVipLevelOpenAdvCoat)
    return GlobalEvent::handleNotEnougDia("shop_vip3_no");
  ShopRequests::sendItemBuy(shopId);
}

/// Bought VIP goods change their counts, which only a new list shows.
void ItemShopLayer::eventRefreshVip() {
  if (tab_ == VipGoods) ShopRequests::sendItemShop();
}

// Asked once for each countdown that ends here; the list that answers starts the next.
void ItemShopLayer::vipCountdownEnded(int left) {
  const Countdown& refresh = shop().vipRefresh;
  // Length and time of receipt together identify a countdown, so a new one of the same length
  // still counts as different.
  const std::pair ended(refresh.seconds, refresh.recvTime);
  if (left != 0 || refresh.seconds <= 0 || askedAfter_ == ended) return;
  // Noted before the request goes out, so that further calls with 0 left do not ask again for the
  // same countdown.
  askedAfter_ = ended;
  ShopRequests::sendItemShop();
}

// A new list may be shorter or in another order, so the view goes back to the first page.
void ItemShopLayer::eventRefresh_Shop() { refreshShop(true); }

void ItemShopLayer::handleVip() { openPopupOver(*this, LayerId::Vip); }
