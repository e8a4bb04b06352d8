#pragma once

/// The treasure dig. Only taking the result shows the waiting overlay, so that the dice can roll meanwhile.
namespace LotteryRequests {
void sendLotteryGetInfo();
void sendLotteryShake();
void sendLotteryChange();
void sendLotteryConfirm();
}  // namespace LotteryRequests
