#pragma once

#include "ui/screen/ui_layer.h"
#include "widgets/knockout_bracket.h"

/// The members of a team of a bracket, beside its plate, over a dimmed screen; a touch outside closes it.
class TourTeamLayer : public UILayer {
 public:
  /// `place` is the team's place in the bracket, 0 to 15; `panel` the screen that the plate lies on.
  void initLayer(Node& panel, Node& plate, int place, const RacePersonalData& entrant);

 private:
  void createRoleInfo(Node& holder, int icon, const std::string& name);
};
