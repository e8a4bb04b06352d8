#pragma once

#include "ui/screen/ui_layer.h"

/// A feature's rules: the text that its opener left in `g_sys_sContent`.
class RuleLayer : public UILayer {
 public:
  bool init() override;
};
