/*
 * Asks for stored fights: each function turns its arguments into one command, and none of them
 * hands an answer back to its caller.
 */
#include "client/battle/battle_requests.h"

#include "client/request.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"

void BattleRequests::sendBattleGetVedio(int type, std::string_view name, int time) {
  send(cmd::batGetVedio, {{key::fName, name}, {key::time, time}, {key::type, type}});
}

void BattleRequests::sendBattleGetTour() { send(cmd::batGetTour); }
void BattleRequests::sendBattleGetRecord(int type) { send(cmd::batGetRecord, {{key::type, type}}); }
