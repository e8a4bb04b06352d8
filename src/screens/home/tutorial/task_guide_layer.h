#pragma once

#include "ui/screen/ui_layer.h"

/// A pointer at the battle result's next-stage button, shown until the player has used that button once. The first
/// touch closes it and goes on to the panel underneath.
class TaskGuideLayer : public UILayer {
 public:
  /// The kind of guide.
  using Argument = int;

  explicit TaskGuideLayer(int type) : type_(type) {}
  bool init() override;

  static bool readCompleteQuickNextStageTips();
  static void saveCompleteQuickNextStageTips();

  void onBtnNext() {}
  void refreshUI() {}
  void handleNextStep() {}

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onEnter() override;

 private:
  int type_ = -1;
};
