#pragma once

#include <array>

#include "screens/adventure/risk/risk_tune.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The risk run's field: the runners on their rides, the player's own run and robberies, and the boost that somebody
/// has bought for everyone. Scene 69; each change is the server's, told by an event.
class RiskLayer : public UILayer {
 public:
  bool init() override;
  /// Every ride that a runner may sit on; the runners are the answer's.
  static void preload(PreloadList& list);
  /// Back to the home screen.
  void handleClose() override;
  void handleHelp() override;

 private:
  static constexpr int cloudRows = 3;
  static constexpr int gridColumns = 19, gridRows = 7;

  void bindButtons();
  void letCloudsDrift();
  void cloudMove();
  void fitBackdrops();
  void makeBoostBar();
  void makeGrid();

  void event_refresh_riskinfo();
  void refreshRiskTimesToday();
  void refreshRobberyTimesToday();
  /// The run's, the robbery's and the boost's time.
  void refreshTimeInfo();
  void refreshRiskTime(int left);
  void refreshRobberyTime(int left);

  void handleRisk();
  void handleRefresh();
  void handleFinish();
  void sendCmdFinish(bool withCard);
  void handleBoost();
  void sendCmdBoost();
  void handleBoostQueue();
  void handleRob(int runner);

  // The boost
  void refreshBoostTime();
  void startBoost(int left, bool multi);
  void stopBosst();
  int boosterId() const;

  void event_refresh_user();
  void placeRunners();
  void event_refresh_userboost();
  void event_popRobLayer();
  void event_enterQueue();

  void dayNight(bool night, float seconds);

  RiskTune tune_;
  std::array<std::array<Node*, 2>, cloudRows> clouds_{};
  std::array<float, cloudRows> cloudWrapX_{}, cloudResetX_{};
  Progress* boostBar_ = nullptr;
  std::array<std::array<Point, gridRows>, gridColumns> grid_{};
  /// While several boost in turn, the boost button opens their queue.
  bool boostOpensQueue_ = false;
  bool runShown_ = false, robberyShown_ = false;
  /// Whether a part that places the runners is still to be built.
  bool runnersWaiting_ = false;
};
