/*
 * Gives screens named functions for the few coast values they may change, since `client()` is read
 * only.
 */
#include "client/coast/coast.h"

#include <utility>

#include "client/client.h"
#include "client/coast/coast_requests.h"

void coastMap::opened() { model().coast.mapOpen = true; }
void coastMap::closed() { model().coast.mapOpen = false; }
bool coastMap::isOpen() { return model().coast.mapOpen; }
void coastMap::refreshUserTeam() { CoastRequests::sendDefCoastUserTeam(model().coast.defcoast_gobal_curteam); }
void coastMap::refreshLeaMechaList() { CoastRequests::sendDefCoastLeaMechaList(); }

// Reads and resets in one step: after a gain of 50 the first call returns 50, the next -1.
int takeCoastTrainingGain() { return std::exchange(model().coast.defcoast_gobal_exp, -1); }

void showCoastTeam(int team) { model().coast.defcoast_gobal_curteam = team; }

void endCoastBattle() { model().coast.summary.bat = false; }
