/*
 * Chooses between the personal and the team tournament in one place, so that the screens can call
 * a request without asking which kind is on. A `TourKind` bundles the request functions with the
 * few values that differ, and callers get it by type or for the type in the client's model. The
 * helpers below switch the kind: one drops the old data and asks for the new, the other sets up
 * the two tabs.
 */
#include "screens/competition/tour/tour_kind.h"

#include "client/client.h"
#include "client/tour/team_tour_requests.h"
#include "client/tour/tour.h"
#include "client/tour/tour_requests.h"
#include "ui/screen/ui_layer.h"
#include "widgets/badges.h"

// The tables are static, so the returned reference stays valid for the whole run.
const TourKind& tourKind(int type) {
  static constexpr TourKind personal{.getInfo = TourRequests::sendTourGetInfo,
                                     .getMyMatch = TourRequests::sendTourGetMymatch,
                                     .getMyBet = TourRequests::sendTourGetMybet,
                                     .sign = TourRequests::sendTourSign,
                                     .getSignInfo = TourRequests::sendTourGetSignInfo,
                                     .bet = TourRequests::sendTourBet,
                                     .getPrize = TourRequests::sendTourGetPrize,
                                     .getReward = TourRequests::sendTourGetReward,
                                     .replayKind = 3,
                                     .exchangeTab = ExchangeTab::Reputation,
                                     .rewardItem = 0};
  // A new request needs an entry in both tables, as a pointer left out would be null when called.
  static constexpr TourKind team{.getInfo = TeamTourRequests::sendTeamTourGetInfo,
                                 .getMyMatch = TeamTourRequests::sendTeamTourGetMymatch,
                                 .getMyBet = TeamTourRequests::sendTeamTourGetMybet,
                                 .sign = TeamTourRequests::sendTeamTourSign,
                                 .getSignInfo = TeamTourRequests::sendTeamTourGetSignInfo,
                                 .bet = TeamTourRequests::sendTeamTourBet,
                                 .getPrize = TeamTourRequests::sendTeamTourGetPrize,
                                 .getReward = TeamTourRequests::sendTeamTourGetReward,
                                 .replayKind = 24,
                                 .exchangeTab = ExchangeTab::Warrior,
                                 .rewardItem = 90016};
  // Any type other than `teamTour` counts as personal.
  return type == teamTour ? team : personal;
}

// Reads the type on each call, so a reference kept across a change of kind would still point to
// the old one.
const TourKind& tourKind() { return tourKind(client().tour.tourType); }

// Forgets before asking, so that the other kind's data is not taken for the new. It goes by the
// given type, as the model's may not have changed yet.
void askForTour(int type) {
  forgetUserTour();
  tourKind(type).getInfo();
}

// The tabs are added even when hidden. Each callback holds its own copy of `select`, which may
// therefore be a temporary of the caller, but whatever it captures must last as long as the
// screen.
void addKindTabs(UILayer& screen, bool bothShown, int personal, int team, const std::function<void(int kind)>& select) {
  screen.setVisible("btn_person", bothShown);
  screen.setVisible("btn_team", bothShown);
  screen.addTab("btn_person", Utility::tourTabLook(), [select, personal] { select(personal); });
  screen.addTab("btn_team", Utility::tourTabLook(), [select, team] { select(team); });
}
