#pragma once

#include "ui/screen/ui_layer.h"

/// The league's refining circle: seven members take its seven seats, and when it is full the refine completes.
class LeagueRefineLayer : public UILayer {
 public:
  bool init() override;
  void handleClose() override;

 private:
  void event_refresh(bool finished);
  void seat(int place, const struct LeagueRefineMember& member, bool finished);
  void handleRefine();
  void playFinishAni();
};
