/*
 * Sends the card draw's two commands, neither of which carries any data.
 */
#include "client/card/card_requests.h"

#include "client/request.h"
#include "core/constants/commands/activities.h"

void CardRequests::sendCardGet() { send(cmd::cardGetCard); }
void CardRequests::sendCardDraw() { send(cmd::cardDraw); }
