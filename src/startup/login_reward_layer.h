#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The rewards for staying online: a row for each step, of which the current one can be claimed when its time has come.
class LoginRewardLayer : public UILayer {
 public:
  /// The signs between the amounts, and the current step's title.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void event_refresh();
  static void handleGetReward();

  int stepCount_ = 0;
};
