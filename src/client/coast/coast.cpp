#include "client/coast/coast.h"

#include "client/client.h"
#include "client/coast/coast_requests.h"

void coastMap::opened() { ClientDelegate::shared().coast.mapOpen = true; }
void coastMap::closed() { ClientDelegate::shared().coast.mapOpen = false; }
bool coastMap::isOpen() { return ClientDelegate::shared().coast.mapOpen; }
void coastMap::refreshUserTeam() { CoastRequests::sendDefCoastUserTeam(client().coast.defcoast_gobal_curteam); }
void coastMap::refreshLeaMechaList() { CoastRequests::sendDefCoastLeaMechaList(); }
