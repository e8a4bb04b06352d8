/*
 * Copies the tower's current floor into the floor of the fight.
 */
#include "client/tower/tower.h"

#include "client/client.h"

void noteFightFloor() { model().tower.iCurFloor = model().tower.floor; }
