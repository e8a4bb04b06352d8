#pragma once

#include "ui/screen/ui_layer.h"

/// The gifts that wait to be collected, three in a row. It hangs from the middle of its top edge, and goes with a touch
/// outside it.
class GiftRewardLayer : public UILayer {
 public:
  bool init() override;

 private:
  void event_refresh();
  void handleTapGift(int index);
};
