#pragma once

#include <functional>

#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/shop_goods.h"

/// Puts the currency's picture with the price in place of the cell's "lab_name", `shift` further.
void showPriceInPlaceOfName(UILayer& cell, std::string_view picture, Point shift, int price);

/// What the goods are paid in.
inline constexpr std::string_view couponPicture = "public/icon_coupon.png",
                                  reputationPicture = "public/icon_reward-2.png";
/// The goods' cells and their prices' pictures.
void preloadExchangeGoods(PreloadList& list);

/// A pop-up with one list of goods, four to a row, and a count of what pays for them.
class ExchangeLayer : public UILayer {
 public:
  bool init() override;

 protected:
  explicit ExchangeLayer(LayerId id) : id_(id) {}

  /// Builds the list; the base has nothing to put in it.
  virtual void initLayer() {}

  /// The count, beside the tip.
  void refreshNum(int number);
  void fillRows(int count, const std::function<Owned<UILayer>(int index)>& makeCell) {
    fillGoodsRows(*list_, count, makeCell);
  }
  ScrollList* list() const { return list_; }

 private:
  LayerId id_;
  ScrollList* list_ = nullptr;
};

/// Souls for the fragments that exploring leaves.
class SoulExchangeLayer : public ExchangeLayer {
 public:
  SoulExchangeLayer() : ExchangeLayer(LayerId::SoulExchange) {}

 private:
  void initLayer() override;
  void event_refresh();
  Owned<UILayer> createItem(int index);
  /// A row names its soul rather than its place, since the offers may change under rows that stay.
  void handleExchange(int type, int attribute);
  void sendExploreExchange(int type, int attribute);

  bool listPending_ = false;
};

/// The coupon goods in one list.
class CouponExchangeLayer : public ExchangeLayer {
 public:
  CouponExchangeLayer() : ExchangeLayer(LayerId::CouponExchange) {}

 private:
  void initLayer() override;
  void event_refresh();
  void event_refreshCouponCount();
  Owned<UILayer> createItem(int index);
  void showItemInfo(int shopId);
  void handleExchange(int shopId);

  Sprite* counter_ = nullptr;
};
