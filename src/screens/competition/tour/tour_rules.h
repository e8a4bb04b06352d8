#pragma once

#include <string>

#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// The rules of the tournament of that type, with the coupons and the reputation that each place wins.
std::string tourRuleText(int type);

/// The rules, on a list that scrolls.
class TourRaceRule : public UILayer {
 public:
  bool init() override;

 protected:
  /// The title, the close button and this text on the list.
  bool showRules(LayerId layout, const std::string& text);
};

/// The rules of the tournament between servers: 1 the servers', 2 the teams'.
class TourServerRaceRule : public TourRaceRule {
 public:
  using Argument = int;
  explicit TourServerRaceRule(int tab) : tab_(tab) {}
  bool init() override;

 private:
  int tab_;
};
