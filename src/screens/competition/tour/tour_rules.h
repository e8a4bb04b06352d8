#pragma once

#include <string>

#include "ui/screen/ui_layer.h"

/// The rules of the tournament of that type, with the coupons and the reputation that each place wins.
std::string tourRuleText(int type);

/// The rules, on a list that scrolls.
class TourRaceRule : public UILayer {
 public:
  bool init() override;
};
