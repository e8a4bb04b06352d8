/*
 * Each function sends one command of the challenge tournament. Only two carry data: the request
 * for an opponent's details sends the opponent's index, and the buff purchase sends a type. The
 * others go out bare, so the command itself does not say which opponent, reward or box is meant.
 */
#include "client/chaltour/chaltour_requests.h"

#include "client/request.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/common.h"

void ChaltourRequests::sendChaltourGetHero() { send(cmd::chalTourGetHero); }
void ChaltourRequests::sendChaltourGetHeroInfo(int index) { send(cmd::chalTourGetHeroInfo, {{key::idx, index}}); }
void ChaltourRequests::sendChaltourFight() { send(cmd::chalTourFight); }
void ChaltourRequests::sendChaltourNext() { send(cmd::chalTourNext); }
void ChaltourRequests::sendChaltourRecRew() { send(cmd::chalTourRecRew); }
void ChaltourRequests::sendChaltourGetScore() { send(cmd::chalTourGetScore); }
void ChaltourRequests::sendChaltourGetBox() { send(cmd::chalTourGetBox); }
void ChaltourRequests::sendChaltourRecBox() { send(cmd::chalTourRecBox); }
void ChaltourRequests::sendChaltourGetBuff() { send(cmd::chalTourGetBuff); }
void ChaltourRequests::sendChaltourAddBuff(int type) { send(cmd::chalTourAddBuff, {{key::type, type}}); }
