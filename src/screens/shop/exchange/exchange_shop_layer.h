#pragma once

#include <array>

#include "client/items/item_ref.h"
#include "client/shop/shop.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// Goods for reputation coins, for coupons and for warrior points, and a form that redeems an exchange code.
class ExchangeShopLayer : public UILayer {
 public:
  using Argument = ExchangeTab;

  explicit ExchangeShopLayer(ExchangeTab tab) : firstTab_(tab) {}
  /// The goods' cells, their prices and the box for a gift code.
  static void preload(PreloadList& list);

  bool init() override;

  /// Selects the tab as a tap on its button would.
  void setClickBtn(ExchangeTab tab);

 private:
  virtual void initLayer();

  void bindTabs();
  void placeCodeForm();
  void doClickBtn(ExchangeTab tab);
  void soonToOpen();

  void event_refresh();
  void event_warriorShop();
  void event_refreshReputation();
  void event_refreshRepuCoin();
  void event_refreshCouponCount();
  void event_refreshWarrior();
  void event_refreshCode();
  void event_archItemGot(const ItemRef& item);

  Owned<UILayer> createRepuItem(int index);
  Owned<UILayer> createCouponItem(int index);
  Owned<UILayer> createWarriorItem(int index);

  /// The goods at that place of the tab's list, or nothing for a place that the list lacks.
  void handleExchange(ExchangeTab tab, int index);
  void handleExcode();

  ExchangeTab firstTab_;
  ExchangeTab tab_ = ExchangeTab::Reputation;
  /// One for each tab; the code form has none.
  std::array<ScrollList*, 4> lists_{};
  EditBox* code_ = nullptr;
  /// The warrior goods whose details were asked of the server.
  int askedItemId_ = 0;
};
