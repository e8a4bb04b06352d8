/*
 * Sends the lottery's commands, and notes when the wheels' state has been asked for.
 */
#include "client/turn/turn_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/turn/turn.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/common.h"

void TurnRequests::sendTurnInit() {
  // Cleared on asking, so a check made before the reply already finds it false.
  model().turn.isNeedInit = false;
  send(cmd::turnInit);
}
void TurnRequests::sendTurnGetNotice() { send(cmd::turnGetNotice); }
void TurnRequests::sendTurnGetInfo(int wheel) { send(cmd::turnGetInfo, {{key::type, wheel}}); }

// `wheel` is not stored here: returning counts go to the wheel in `iType`.
void TurnRequests::sendTurnDivine(int wheel, int choice) {
  send(cmd::turnDivine, {{key::type, wheel}, {key::idx, choice}});
}

void TurnRequests::sendTurnGetReward() { send(cmd::turnGetReward); }
