/*
 * Sends the star sign commands; each function passes its arguments straight on and touches no
 * stored state.
 */
#include "client/star/star_requests.h"

#include "client/request.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"

void StarRequests::sendStarInit() { send(cmd::starInit); }

// The price choice travels as a flag, not as an amount.
void StarRequests::sendStarAdd(int type, bool halfPrice) {
  send(cmd::starAdd, {{key::type, type}, {key::halve, halfPrice}});
}

void StarRequests::sendStarInitRec() { send(cmd::starInitRec); }
void StarRequests::sendStarGetHp() { send(cmd::starGetHp); }
void StarRequests::sendStarRecdust(int index) { send(cmd::starRecDust, {{key::idx, index}}); }
