#pragma once

#include "ui/screen/ui_layer.h"

/// Five eggs, one of which the player breaks each day for gold, diamonds or stamina.
class LeagueEggLayer : public UILayer {
 public:
  bool init() override;
  void handleClose() override;

 private:
  static constexpr int none = -1;

  void handleOpenEgg(int index);
  void event_refresh();
  void playOpentEggAni();

  /// One egg at a time, until its reply has been shown or refused.
  int breaking_ = none;
};

/// Three drums, each with its price and the reputation that beating it brings.
class PreloadList;

class LeagueDrumLayer : public UILayer {
 public:
  /// The icons of the drums' rewards and prices and the purse, which its loader reads.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 private:
  void handleDrum(int index);
  void event_refresh();
  void createReward(Node* place, int amount);
  void createSpend(Node* place, int price, bool isDiamond);

  int drum_ = -1;
};
