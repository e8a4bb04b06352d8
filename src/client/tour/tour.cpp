/*
 * Changes the stored tournament state: which one is shown, what is forgotten, and where a replay
 * leads back to.
 */
#include "client/tour/tour.h"

#include "client/client.h"

void tourServer::rememberTab(int tab) { model().tour.serverTab = tab; }

void TourState::clearUserTourInfo() {
  // Reset field by field, since assigning a fresh struct would also wipe the player's entry.
  UserTourInfo& info = userTourInfo;
  info.season = info.betstage = 0;
  info.cansign = info.issign = info.isstart = info.isbet = false;
  userTourStages = {};
}

void forgetUserTour() { model().tour.clearUserTourInfo(); }

void forgetServerTour() {
  model().tour.tourServerState = {};
  forgetUserTour();
}

void chooseTour(int type) { model().tour.tourType = type; }

void rememberTourReplay(int type) { model().tour.typeTourStatus = type; }

void comeBackFromTourReplay() {
  TourState& tour = model().tour;
  // A stored 3 selects the team tournament; any other value leaves `tourType` alone.
  if (tour.typeTourStatus == teamTour) tour.tourType = teamTour;
  tour.typeTourStatus = 0;
}
