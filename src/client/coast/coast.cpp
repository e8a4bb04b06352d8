#include "client/coast/coast.h"

#include "client/client.h"
#include "client/coast/coast_requests.h"

DefCoastGobal& DefCoastGobal::create() {
  auto& openMap = client().coast.openMap;
  return openMap ? *openMap : openMap.emplace();
}

DefCoastGobal* DefCoastGobal::shared() {
  auto& openMap = client().coast.openMap;
  return openMap ? &*openMap : nullptr;
}

void DefCoastGobal::clear() { client().coast.openMap.reset(); }
void DefCoastGobal::refreshUserTeam() { CoastRequests::sendDefCoastUserTeam(client().coast.defcoast_gobal_curteam); }
void DefCoastGobal::refreshLeaMechaList() { CoastRequests::sendDefCoastLeaMechaList(); }
