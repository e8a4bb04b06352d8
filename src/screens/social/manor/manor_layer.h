#pragma once

#include <memory>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class ManorSky;
class PagedScrollLayer;

/// The map of the manors for which leagues fight: exploring finds one, where the player attacks, defends or inspires;
/// the league's holdings and the news of the fights beside it.
class ManorLayer : public UILayer {
 public:
  ManorLayer();
  ~ManorLayer() override;
  bool init() override;
  /// The exploration's cloud and magnifier.
  static void preload(PreloadList& list);
  void handleClose() override;
  void handleHelp() override;

 private:
  void bindButtons();
  void handleGetReward();
  void handleManroInfo();
  void handleManroUserList();
  void handleExplore();
  void handleOccupy();
  void handleExit();
  void handleGiveup();
  void handleClearCD();
  void handleAddTimes();

  void event_manor_getinfo();
  void event_manor_notice();
  void event_manor_league();
  void event_manor_inspire();
  void event_manor_explore_succeed();
  void event_manor_explore_fail();
  /// A move at a manor was refused: the map goes back to what the model says.
  void moveRefused();
  /// Code 14 names no command: whichever of this map's requests is out is refused.
  void event_fail();

  void createExplorEffect(int kind);
  void setAllTouchNodeIsEnable(bool enabled);
  void showPlace();
  void showExploreWait();

  std::unique_ptr<ManorSky> sky_;
  PagedScrollLayer* notices_ = nullptr;
  bool exploreRequested_ = false;
  /// A move that disabled the buttons is awaiting its answer; code 14 answers no row, only "fail".
  bool moveRequested_ = false;
};
