/*
 * Sends the check-in commands; only the reward names its target, a box id, while the others go
 * without parameters.
 */
#include "client/sign/sign_requests.h"

#include "client/request.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/common.h"

void SignRequests::sendSigGetInfo() { send(cmd::sigGetInfo); }
void SignRequests::sendSigSign() { send(cmd::sigSign); }
void SignRequests::sendSigAgSign() { send(cmd::sigAgSign); }
void SignRequests::sendSigRecRew(int boxId) { send(cmd::sigRecRew, {{key::id, boxId}}); }
