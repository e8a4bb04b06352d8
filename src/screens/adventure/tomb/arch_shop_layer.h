#pragma once

#include "client/items/item_ref.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;
struct ArchShopData;

/// The curio shop: goods for the curios of each kind on a tab of its own, and a last tab that upgrades curios.
class ArchShopLayer : public UILayer {
 public:
  static constexpr int upgradeTab = 6;

  bool init() override;

 private:
  void eventShopDataGot();
  void eventShopItemGot(const ItemRef& item);
  void eventShopUpCurio();
  void handleTabChange(int tab);
  void handleRefreshCurio();
  Owned<UILayer> createItem(const ArchShopData& good, int index);
  void handleExchange(int index);
  void createShopCurioList();
  void showCounts();

  PagedScrollLayer* goods_ = nullptr;
  int tab_ = 1;
  /// The good whose details are on their way.
  int askedItemId_ = 0;
};
