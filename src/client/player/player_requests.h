#pragma once

#include <string_view>

/// The player's state, energy and daily rewards.
namespace PlayerRequests {
void sendSystemInit(int lastNoticeId);
void sendSystemEnterHome();
void sendSystemGetInfo();
void sendSystemGetBuff();
void sendSystemTeach(int step);
void sendSystemCheckUser(int uid);
void sendSystemGetRank(int lastRank);
void sendSystemInlineReward();
void sendSystemLoginReward();
void sendSystemRecoverHp();
void sendSystemGiveHp();
void sendSystemBuyHp();
void sendSystemExchangeGold();
void sendSystemBatchGold();

// For the game's developers
void sendTestChallenge(int uid, std::string_view name, int icon);
void sendTestLeagueTour();
void sendTestTour();
void sendTestScuffle();

// The debug buttons' cheats, which a released game never sends.
inline void sendTestAddMoney(int /*kind*/) {}
inline void sendTestChangeLevel(int /*kind*/) {}
/// Asks for whatever a returning player is owed. The reply says nothing.
void sendSystemBackReward();
}  // namespace PlayerRequests
