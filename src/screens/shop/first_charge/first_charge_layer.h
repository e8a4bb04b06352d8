#pragma once

#include "ui/screen/ui_layer.h"

/// The gift of the first purchase: before it the way to the top-up, after it the gift to claim.
class FirstChargeLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleCharge();
  void refreshGift();

  /// The gift's own id, read once: a gift that comes while the screen is open shows when it is opened again. 0 for
  /// none.
  int giftId_ = 0;
};
