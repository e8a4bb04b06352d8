#pragma once

#include <array>

#include "ui/screen/ui_layer.h"

/// The daily treasure dig: six diggers over six boxes. A dig shows a die in each box and a reward; the boxes without
/// a six may be dug again, a few times for free, before the reward is taken. The server decides every throw; the
/// screen plays the digging and then asks.
class TreasureLayer : public UILayer {
 public:
  static constexpr int boxCount = 6;

  bool init() override;
  void handleHelp() override;

 private:
  /// What is out, since a refusal that the server prompts for names no request.
  enum class Asked { Nothing, Dig, Change };

  void bindButtons();

  // Drawing
  void event_refresh();
  void initLayer();
  void refreshTimes();
  void refreshReward();
  void refreshBoxes();
  void showCoat(int coatId, int coatType);
  /// Box `box`'s digger, or every digger for -1.
  void showDigger(int box, bool digging);
  void riseBox(int box, float delay);

  // Acting
  void handleShake();
  void doShake();
  void handleChange();
  int getChangePrice() const;
  void doChangeAction();
  void handleConfirm();
  void handleShare();
  // The buttons answer again once their animations end; they are never greyed.
  void handleBtnStart(bool enabled);
  void handleBtnFree(bool enabled);
  void handleBtnSure(bool enabled);
  void event_confirm_succeed();
  void event_shake_fail();
  void event_change_fail();
  void event_fail();

  std::array<Node*, boxCount> boxes_{};
  std::array<Node*, boxCount> diggers_{};
  int freeChanges_ = 0;
  bool firstRefresh_ = true;
  Asked asked_ = Asked::Nothing;
  /// As it was drawn, and so as it is given when taken.
  int shownGold_ = 0;
  int shownCoat_ = -1;
};
