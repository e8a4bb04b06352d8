#pragma once

#include "client/league/league.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/ui_layer.h"

/// The leagues by this week's score, best first, under the player's own league.
class LeagueWeeklyRankLayer : public UILayer {
 public:
  bool init() override;

 private:
  void createMyLeagueInfo();
  void createRankItem(const LeagueCache& league, int index);
  void event_refresh();

  ScrollList* list_ = nullptr;
};
