#pragma once

#include "core/callback.h"
#include "ui/router/preload_list.h"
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

  /// What the card of that bout draws, for a loader to read ahead.
  static void preload(PreloadList& list, const BattleInfo& bout);

 private:
  void loading(float seconds);

  BoutChange change_;
  float switchTime_ = 0;
  int stepCount_;
};
