#pragma once

#include "screens/home/hub/icon_row.h"
#include "ui/screen/ui_layer.h"

/// The status bar's icons for what can be collected. Each glows while something waits behind it.
class RewardIcons {
 public:
  explicit RewardIcons(UILayer& screen) : screen_(screen) {}

  void start();
  void event_refreshHomeInfo();
  void event_refreshBuff();
  void event_refreshAchieveFlag();

 private:
  void refreshFirstCharge();
  void refreshGifts();
  void refreshRewardIcons();
  void mark(std::string_view icon, bool waiting);
  void show(std::string_view icon, bool shown);

  void enterGetReward();
  static void enterGetDia();
  static void enterEnergyGift();

  UILayer& screen_;
  IconRow row_;
};
