#pragma once

namespace BackRewardRequests {
/// Asks for whatever a returning player is owed. The reply says nothing.
void sendSystemBackReward();
}  // namespace BackRewardRequests
