#pragma once

#include "ui/screen/ui_layer.h"

/// One door: its guards, a fight with them, and a skip past them. Pop-up 184, on the doors.
class DoorGateLayer : public UILayer {
 public:
  bool init() override;

 private:
  static constexpr int guardSpots = 5;

  void showGuards();
  void handleFight();
  void handleSkip();
  void sendDoorSkip();
  bool canFight() const;
};
