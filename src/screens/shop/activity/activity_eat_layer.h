#pragma once

#include "ui/screen/ui_layer.h"

/// The meal: a fixed amount of energy, then a cool-down until the next one. The server grants it and starts the wait.
class ActivityEatLayer : public UILayer {
 public:
  bool init() override;

 private:
  void refresh_eatInfo();
  void get_eatFoodInfo();
};
