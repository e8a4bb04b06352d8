#pragma once

#include "ui/screen/ui_layer.h"

/// The ladder of ten doors, with the hearts and the skips left. Pop-up 183, over the home screen.
class DoorLayer : public UILayer {
 public:
  bool init() override;
  void handleHelp() override;

 private:
  static constexpr int stages = 10;

  void event_refresh_info();
  void handleStage();
  void handleExchange();
};
