/*
 * Closes a league screen by replacing it with the league popup's activities tab.
 */
#include "screens/social/league/league_return.h"

#include "client/league/league.h"
#include "ui/router/router.h"

void reopenLeagueActivities(Node& screen) {
  openPopupInsteadOf(screen, LayerId::League, PopupOpenStyle::Plain, LeagueTab::Activities);
}
