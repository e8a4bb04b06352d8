#pragma once

#include "ui/screen/ui_layer.h"

/// The runner that the player tapped, with what robbing him would bring. Pop-up 71, on the risk screen.
class RiskRobLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleRob();
};
