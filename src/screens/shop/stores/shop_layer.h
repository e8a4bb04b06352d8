#pragma once

#include "ui/screen/ui_layer.h"

/// Up to fifteen pieces of equipment that the server chose, each sold once; the shelf can be filled anew.
class ShopLayer : public UILayer {
 public:
  bool init() override;

 private:
  void doRefresh();
  void sendRefreshShop();
  void showShopPanel(int index);
  void handleBuyEqu(int position);
  void eventRefresh_Shop();

  /// Counts the shelves drawn, so that one whose pictures come late does not draw over a newer one.
  int drawing_ = 0;
};
