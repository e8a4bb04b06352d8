#pragma once

#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The knockout tournament of this server: a backdrop that drifts to the left, in the personal or the team look, under
/// the tournament's panels. Its first panel is the bracket while the tournament runs, and its entry otherwise.
class TourScene : public UILayer {
 public:
  /// The scene of that tournament type.
  static Owned<Scene> scene(int type);

  bool init() override;
  /// The sea's tiles and the tabs' looks.
  static void preload(PreloadList& list);

 private:
  void event_refreshInfo();
  void event_refreshType(int type);
  void setType();
  void createBg();
  void resetLayerMapPos();
  void layerBgMove();

  Layer* columns_ = nullptr;
  int columnCount_ = 0;
  float tileWidth_ = 0;
  float wrapLimit_ = 0;
  float reentry_ = 0;
  bool entered_ = false;  ///< its first panel is open
};
