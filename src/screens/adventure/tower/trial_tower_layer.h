#pragma once

#include <array>
#include <vector>

#include "screens/adventure/tower/tower_view.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// The trial tower: a climb through numbered floors, each a fight that the server decides. A run starts at one of
/// three floors and goes on floor by floor, or by itself through the floors that the server fights at once, whose
/// report then climbs past; leaving with the reward takes the experience of the floors passed.
class TrialTowerLayer : public UILayer {
 public:
  /// What the loading scene reads besides the layout's pictures: the background and the floors.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;

 private:
  /// Where the three panels come from and go to.
  enum class Slide { EntryToRun = 0, RunToReport = 1, ReportToRun = 2 };

  void readConfig();
  void initTowerFloor();
  void enterFirstTowerFloor();
  void enterRecordTowerFloor();
  void exitFirstTowerFloor();
  void exitRecordTowerFloor();
  void enterFastFight();
  void exitFastFight();
  void exchangeUI(Slide slide);

  void handleBuyTimes();
  void handleEnter(int entry);
  bool isCheckTimes();
  void handleNextFloor();
  void handleFastFight();
  void handleFastFightConfirm();
  void handleRewardLeave();
  void handleCheckFastFight(int floor);
  void enter_enter_battle();
  void onArrival();

  void event_refresh_info();
  void refreshExpInfo();
  void showNumber(std::string_view label, std::string_view text);
  void event_enter_towerfight();
  void event_refresh_fastfight_info(bool won);
  void event_reward_leave(int experience);
  void fastFight();
  void showReport();
  Owned<Node> createBattleInfo(int floor, bool won);

  int getFloorExp(int index) const;
  int getCurAllExp() const;
  static int towerFloor();

  TowerView view_{*this, {.onFloor = [this] { onArrival(); }, .onJump = [this] { initTowerFloor(); }}};
  std::vector<int> floorExp_;
  std::array<int, 3> enterFloor_{};
  ScrollList* reportList_ = nullptr;
  Point panelIn_, panelOut_;
  int maxFloor_ = 0;
  int curFloor_ = -1;  ///< the index of the floor that the hero stands on: the tower's floor - 1
  int curFloorInFastFight_ = 0;
  int reportRows_ = 0;
  bool fightAfterMove_ = false;
  bool touchLocked_ = false;
  /// The report of an automatic fight is climbing past. The screen's own: a new screen starts without it.
  bool isFastFight = false;
  bool lastAutoWin_ = false;
};
