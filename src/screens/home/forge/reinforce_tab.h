#pragma once

#include "screens/home/forge/forge_tab.h"

/// Raises a piece's reinforce level: one step at a time, or by itself up to a goal.
class ReinforceTab : public ForgeTab {
 public:
  ReinforceTab(UILayer& owner, const ForgeSelection& selection)
      : ForgeTab(owner, selection, {"equ_reinforce_icon", "equ_reinforce_name"}) {}

  void bind() override;
  void draw() override;
  void startOver() override;

  void sendEquReinforce();
  void stopAutoReinforce();

 private:
  void clearPiece();
  void drawLine(std::string_view holder, const EmhEquipment& shown);
  void enableSteps(bool enabled);
  void enableAll(bool enabled);

  void moveGoal(int step);
  void doBtnQuickReinforce();
  void startAutoReinforce();
  void continueAfter(float seconds);

  void eventReinforce_Succeed();
  void eventReinforce_Fail();

  int goal_ = 0;
  bool automatic_ = false;
  /// The piece as it was when the last request left.
  Piece before_;
};
