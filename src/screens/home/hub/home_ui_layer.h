#pragma once

#include <string_view>

#include "screens/home/hub/function_bar.h"
#include "screens/home/hub/reward_icons.h"
#include "ui/screen/ui_layer.h"

class AlertBtnModel;
class HomeLayer;

/// The home screen's status bar: who the player is and what they hold, and the buttons around the globe. Touches that
/// miss its buttons go through to the globe.
class HomeUILayer : public UILayer {
 public:
  /// Adds one to the home screen. Null when it can't be made.
  static HomeUILayer* layerWithHomeLayer(HomeLayer& home);
  /// The main task's mark.
  static constexpr std::string_view taskBadge = "home-ui-!.act";

  explicit HomeUILayer(HomeLayer& home) : home_(home) {}

  /// Who the player is and the buttons; `addStripAndIcons` adds the rest, which takes as long again, in a later frame.
  bool init() override;
  /// The chat strip, the function bar and the reward icons, and what keeps them and the rest up to date.
  void addStripAndIcons();
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;

  void handleFunctions() { functionBar_.toggle(); }
  void handleBuyEng();
  /// Shows the main task's button, or first asks for the task.
  void dealMaintaskModel();

 protected:
  void onCleanUp() override;

 private:
  void bindButtons();
  void subscribeToEvents();
  void addClock();
  void showMealWait();

  void refreshRoleInfo();
  void refreshPortrait();
  void refreshExperience();
  void eventRefreshEnergy();
  void showMaintaskIcon();
  void showMaintaskFinishEff();

  HomeLayer& home_;
  FunctionBar functionBar_{*this};
  RewardIcons rewardIcons_{*this};
  Handle<AlertBtnModel> taskBadge_;
};
