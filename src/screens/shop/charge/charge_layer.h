#pragma once

#include <array>

#include "app/top_up.h"
#include "client/player/users.h"
#include "ui/list/pager.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// Diamonds for money: up to eight products, and where the layout has tabs, the friends to buy them for or to ask.
class ChargeLayer : public UILayer {
 public:
  /// The prices' digits and marks, which the products' answer lays out.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 protected:
  /// Builds the screen from its layout: the products, the money and the tabs.
  virtual bool event_refreshLayer();
  virtual void handleBuy(int index);

  bool giftMode_ = false;
  StoreOrders orders_;

 private:
  std::string layoutFile() const;
  void showProducts();
  void closeUpProducts();
  void showPrice(int index);
  void bindButtons();
  void showOneMobileStrip();
  void bindTabs();

  void handleVip();
  void handleMoreRecharge();
  void getProductId();
  void handleSwitchTab(int tab);
  void handleTapRole(int row);
  void event_refresh();
  void event_refreshMoney();

  KeepsConnection keepsConnection_;
  int tab_ = -1;
  Node* productPanel_ = nullptr;
  Node* friendPanel_ = nullptr;
  bool friendsAsked_ = false;
  Pager friendPages_;
};

/// The products again, bought as a gift for a friend.
class GiftChargeLayer : public ChargeLayer {
 public:
  using Argument = LUser;
  explicit GiftChargeLayer(LUser user);

 protected:
  bool event_refreshLayer() override;
  void handleBuy(int index) override;

 private:
  LUser user_;
};
