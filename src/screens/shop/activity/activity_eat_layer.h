#pragma once

#include "ui/screen/content_panel.h"

/// The meal: a fixed amount of energy, then a cool-down until the next one. The server grants it and starts the wait.
class ActivityEatLayer : public ContentPanel {
 public:
  bool init() override;

 private:
  void refresh_eatInfo();
  void get_eatFoodInfo();
};
