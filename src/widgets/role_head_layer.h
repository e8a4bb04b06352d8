#pragma once

#include <array>
#include <string_view>

#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The player's portrait, progress and purse along the top of the adventure screens, with the ways to the bag, the
/// skills, the mercenaries and the main task.
class RoleHeadLayer : public UILayer {
 public:
  /// `flag` names the host: "TrialTowerScene" and "CarnivalScene" have no main task, and "ManorLayer" and "DoorLayer"
  /// field a team. The bar starts in the window's upper left corner.
  static Owned<RoleHeadLayer> layerWithFlag(std::string_view flag);

  /// What the bar draws, for its host's route to read ahead: its layout and the sheet of the player's portrait.
  static void preload(PreloadList& list);

  explicit RoleHeadLayer(std::string_view flag);
  bool init() override;

  void setMerIsVisible(bool visible);
  void setTaskVisible(bool visible);
  /// Off while a fight is being asked for, so that the bar does not give its outcome away.
  void setIsRefresh(bool refreshes) { refreshes_ = refreshes; }
  /// Moves the bar to `priority` among the touched, which becomes the one that the bars share: a bar that opens next
  /// takes it too. While it is below 0, above the screens, a screen that the bar opens asks the bars to come back down.
  void resetTouchPriority(int priority);
  /// The touch priority of the bars, 0 unless one was raised.
  static int sharedTouchPriority() { return sharedTouchPriority_; }
  /// The world map starts and ends with its bars at 0.
  static void forgetRaisedPriority() { sharedTouchPriority_ = 0; }
  void event_refresh();

 private:
  /// The node that holds a button with its caption; null when the layout has no such button.
  Node* holderOf(std::string_view button);

  void bindButtons();
  void followMainTask();

  void showPortrait();
  void showExperience();
  void showGauge(std::string_view label, std::string_view bar, int amount, int full);
  void showMercenaryPictures();
  void showTeamPictures();
  void showButtonPictures(std::string_view stem);
  static std::string_view mercenaryStem();
  static std::string_view teamStem();
  static std::string buttonPicture(std::string_view stem, int state);
  void refreshMTBtnStatus();
  void event_maintask_finish();

  void openOverHost(LayerId id);
  void handleBag();
  void handleSkill();
  void handleMer();
  void handleBuyEnergy();
  void enterMaintask();
  void enterVip();

  static inline int sharedTouchPriority_ = 0;

  const bool hasMainTask_;
  const bool fieldsTeam_;
  bool mercenaryWanted_ = false;
  bool refreshes_ = true;
  /// Where the mercenary button and the main task's stand when both show.
  std::array<Point, 2> buttonSlots_;
};
