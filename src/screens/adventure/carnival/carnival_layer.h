#pragma once

#include "screens/adventure/carnival/carnival_bg_layer.h"

/// The carnival's scene: the park, with the stage map and the player's head bar over it.
class CarnivalLayer : public CarnivalBgLayer {
 public:
  /// Back to the home screen.
  void handleClose() override;

 private:
  void onInitMap() override;
};
