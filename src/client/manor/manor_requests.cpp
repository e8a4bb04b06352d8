/*
 * Turns the manor actions into server commands, one for each call. Nothing here reads or changes
 * the manor state, nor tests conditions such as the explorations left, so a caller that cares must
 * look at the model first. Most commands carry no parameters; the two that ask about a particular
 * user or monster do.
 */
#include "client/manor/manor_requests.h"

#include "client/request.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"

void ManorRequests::sendManorGetInfo() { send(cmd::manorGetInfo); }
void ManorRequests::sendManorExplore() { send(cmd::manorExplore); }
void ManorRequests::sendManorAddExplore() { send(cmd::manorAddExplore); }
void ManorRequests::sendManorClearCD() { send(cmd::manorClearCd); }
void ManorRequests::sendManorOccupy() { send(cmd::manorOccupy); }
void ManorRequests::sendManorDefend() { send(cmd::manorDefend); }
void ManorRequests::sendManorInspire() { send(cmd::manorInspire); }
void ManorRequests::sendManorExit() { send(cmd::manorExit); }
void ManorRequests::sendManorGiveUp() { send(cmd::manorGiveUp); }
void ManorRequests::sendManorLeaInfo() { send(cmd::manorLeaInfo); }
void ManorRequests::sendManorGetReward() { send(cmd::manorGetReward); }
void ManorRequests::sendManorManorInfo() { send(cmd::manorManorInfo); }
void ManorRequests::sendManorUserList() { send(cmd::manorUserList); }
// The uid and the index travel together in one request, the index exactly as the caller gives it.
void ManorRequests::sendManorUserInfo(int uid, int index) {
  send(cmd::manorUserInfo, {{key::uid, uid}, {key::idx, index}});
}
void ManorRequests::sendManorMonsterInfo(int monsterId) { send(cmd::manorMonsterInfo, {{key::mid, monsterId}}); }
