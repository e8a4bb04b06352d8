#pragma once

#include <vector>

#include "ui/screen/ui_layer.h"

class PreloadList;

/// The honour boxes of the honour arena, as stations along a track filled up to the player's honour. A reached box
/// that is not yet claimed can be claimed; a tap on a box shows what it holds.
class ArenaNewHonourBoxLayer : public UILayer {
 public:
  /// The stations and their digits, which its loader reads before the boxes come.
  static void preload(PreloadList& list);
  bool init() override;

  /// How far the track is filled, for so much honour, over boxes needing these rising amounts.
  static float trackWidth(int honour, const std::vector<int>& thresholds);

 private:
  void event_honourBox_info();
  void event_getHonourBox();

  std::vector<UILayer*> rows_;
  /// The stations' numbers under the track, which a later answer draws anew.
  std::vector<Handle<Node>> digits_;
  float markerX_ = 0;
};
