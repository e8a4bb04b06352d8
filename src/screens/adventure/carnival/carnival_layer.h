#pragma once

#include "screens/adventure/carnival/carnival_bg_layer.h"

class RoleHeadLayer;

/// The carnival's scene: the park, with the stage map and the player's head bar over it.
class CarnivalLayer : public CarnivalBgLayer {
 public:
  /// Back to the home screen.
  void handleClose() override;
  /// The stage map is built after the head bar, once its pictures are read; the bar must still be asked for touches
  /// first, or the map's strip, which takes every touch for dragging, would take the bar's.
  void keepHeadBarOver();

 private:
  void onInitMap() override;

  RoleHeadLayer* headBar_ = nullptr;
};
