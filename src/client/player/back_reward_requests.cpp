/*
 * Sends one command without arguments, the same one as PlayerRequests::sendSystemBackReward.
 */
#include "client/player/back_reward_requests.h"

#include "client/request.h"
#include "core/constants/commands.h"

void BackRewardRequests::sendSystemBackReward() { send(cmd::sysBackReward); }
