#pragma once

#include "core/callback.h"
#include "ui/screen/ui_layer.h"

struct BattleInfo;

/// The phases of going from one bout to another. Starting the same bout again needs only the last.
struct BoutChange {
  Callback clear;
  Callback load;
  Callback start;
};

/// The card that shows who fights next. After a second it runs the phases, each in a frame of its own, and closes.
class SwitchBattleLoading : public UILayer {
 public:
  SwitchBattleLoading(const BattleInfo& bout, BoutChange change);

 private:
  void loading(float seconds);

  BoutChange change_;
  float switchTime_ = 0;
  int stepCount_;
};
