#include "client/coast/coast.h"

#include <utility>

#include "client/client.h"
#include "client/coast/coast_requests.h"

DefCoastGobal& DefCoastGobal::create() {
  auto& openMap = model().coast.openMap;
  return openMap ? *openMap : openMap.emplace();
}

DefCoastGobal* DefCoastGobal::shared() {
  auto& openMap = model().coast.openMap;
  return openMap ? &*openMap : nullptr;
}

void DefCoastGobal::clear() { model().coast.openMap.reset(); }
void DefCoastGobal::refreshUserTeam() { CoastRequests::sendDefCoastUserTeam(model().coast.defcoast_gobal_curteam); }
void DefCoastGobal::refreshLeaMechaList() { CoastRequests::sendDefCoastLeaMechaList(); }

int takeCoastTrainingGain() { return std::exchange(model().coast.defcoast_gobal_exp, -1); }

void showCoastTeam(int team) { model().coast.defcoast_gobal_curteam = team; }

void endCoastBattle() { model().coast.summary.bat = false; }
