#pragma once

#include "app/top_up.h"
#include "client/player/users.h"
#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// A top-up of a channel whose store shows its own choices: the money, the VIP button, and buttons that order.
class StoreTopUpLayer : public UILayer {
 protected:
  bool build(LayerId id);
  StoreOrders orders_;

 private:
  void event_refreshMoney();

  KeepsConnection keepsConnection_;
};

/// One button; the store chooses the amount.
class ChargeAnyAmountLayer : public StoreTopUpLayer {
 public:
  bool init() override;

 private:
  void handleCharge();
};

/// The MOL Points e-wallet, or its card.
class ChargeMolPointsLayer : public StoreTopUpLayer {
 public:
  bool init() override;

 private:
  void handleMOLPointsEWallet();
  void handleMOLPointsCard();
};

/// A mail that asks a friend to buy diamonds for the player.
class WantChargeLayer : public UILayer {
 public:
  using Argument = LUser;
  explicit WantChargeLayer(LUser user) : user_(std::move(user)) {}
  bool init() override;

 private:
  void handleWant();

  LUser user_;
  EditBox* text_ = nullptr;
};
