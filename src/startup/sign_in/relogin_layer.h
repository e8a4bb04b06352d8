#pragma once

#include "ui/screen/ui_layer.h"

/// What shows while the publisher's service signs the player in again. It does not start that sign-in itself.
class ReloginLayer : public UILayer {
 public:
  bool init() override;
};
