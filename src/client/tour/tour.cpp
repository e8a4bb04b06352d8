#include "client/tour/tour.h"

void TourState::clearUserTourInfo() {
  UserTourInfo& info = userTourInfo;
  info.season = info.betstage = 0;
  info.cansign = info.issign = info.isstart = info.isbet = false;
  userTourStages = {};
}
