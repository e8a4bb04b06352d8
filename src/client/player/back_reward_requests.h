#pragma once

struct BackRewardRequests {
  /// Asks for whatever a returning player is owed. The reply says nothing.
  static void sendSystemBackReward();
};
