#pragma once

#include "client/features/feature_table.h"
#include "screens/home/hub/globe.h"

/// Announces the features of the player's unlock queue one after another: a notice, a turn of the globe, and the
/// building's appearance. A feature leaves the queue only when all that is over.
class UnlockRun {
 public:
  UnlockRun(UILayer& screen, Globe& globe) : screen_(screen), globe_(globe) {}

  /// Starts in the next frame, unless the run is playing already or nothing is queued.
  void start();
  bool isPlaying() const { return playing_; }

 private:
  void showNotice();
  void unLockScrollEarth(UnlockFeature type);
  void raiseBuilding(const FeatureUnlock& unlock, Node& building);
  void unLockOver(UnlockFeature type);

  UILayer& screen_;
  Globe& globe_;
  bool playing_ = false;
};
