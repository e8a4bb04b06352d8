/*
 * Sends the commands of the door ladder. Only two carry an argument: the monster query sends its
 * id under key::mid, the purchase sends the item under key::id.
 */
#include "client/door/door_requests.h"

#include "client/request.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/common.h"

void DoorRequests::sendDoorInit() { send(cmd::doorInit); }

void DoorRequests::sendDoorFight() { send(cmd::doorFight); }

void DoorRequests::sendDoorSkip() { send(cmd::doorSkip); }

void DoorRequests::sendDoorMonsterInfo(int monsterId) { send(cmd::doorMonsterInfo, {{key::mid, monsterId}}); }

void DoorRequests::sendDoorGetShop() { send(cmd::doorGetShop); }

void DoorRequests::sendDoorBuy(int itemId) { send(cmd::doorBuy, {{key::id, itemId}}); }
