#pragma once

#include <string>
#include <vector>

#include "ui/screen/ui_layer.h"
#include "widgets/knockout_bracket.h"

/// One member or player on a row of a pop-out: a small portrait and the name. A look below 1 draws nothing.
void createMemberRow(Node& row, int icon, const std::string& name);

/// The members of a team of a bracket, beside its plate, over a dimmed screen; a touch outside closes it.
class TourTeamLayer : public UILayer {
 public:
  /// `place` is the team's place in the bracket, 0 to 15; `panel` the screen that the plate lies on.
  void initLayer(Node& panel, Node& plate, int place, const RacePersonalData& entrant);

 protected:
  struct Member {
    int icon = 0;
    std::string name;
  };
  /// Reads `layout`, whose rows from `firstRow` on take the members, as many as there are rows.
  void showBeside(const std::string& layout, Node& panel, Node& plate, int place, const std::vector<Member>& members,
                  int firstRow);
};

/// The players of a server of the cross-server bracket, the same way.
class TourServerTeamLayer : public TourTeamLayer {
 public:
  void initLayer(Node& panel, Node& plate, int serverId, int place);
};
