#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "client/items/item_ref.h"
#include "ui/list/pager.h"
#include "ui/screen/ui_layer.h"

/// Props, boxes and VIP goods at the server's prices, fifteen to a page, each bought from its details.
class ItemShopLayer : public UILayer {
 public:
  bool init() override;

 protected:
  void onCleanUp() override;

 private:
  void doClickBtn(int tab);
  void refreshShop(bool resetPaging);
  void refreshDiscount();
  void showShopPanel(int panel);
  void handleBuyItem(int shopId);
  void handleVip();
  void eventRefresh_Shop();
  void eventRefreshVip();
  void vipCountdownEnded(int left);
  /// The goods that the tab shows, in order.
  void walkGoods(const std::function<void(int shown, const ItemRef& goods)>& visit) const;

  int tab_ = 4;
  Pager pages_;
  /// The VIP goods' countdown that ended and was asked about: a new one comes with the answer.
  std::optional<std::pair<int, int>> askedAfter_;
};
