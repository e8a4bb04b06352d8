#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The league's refining circle: seven members take its seven seats, and when it is full the refine completes.
class LeagueRefineLayer : public UILayer {
 public:
  /// The seats' name plates and the mark of a member who helps.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 private:
  void event_refresh(bool finished);
  void seat(int place, const struct LeagueRefineMember& member, bool finished);
  void handleRefine();
  void playFinishAni();
};
