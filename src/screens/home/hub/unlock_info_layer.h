#pragma once

#include "client/player/unlocks.h"
#include "ui/screen/ui_layer.h"

/// Announces a feature that has opened. A tap anywhere closes it.
class UnLockInfoLayer : public UILayer {
 public:
  using Argument = UnlockFeature;

  explicit UnLockInfoLayer(UnlockFeature type) : type_(type) {}

  bool init() override;

 private:
  void refresh();

  UnlockFeature type_;
};
