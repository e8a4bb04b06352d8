#pragma once

/// The treasure dig. Only taking the result shows the waiting overlay, so that the dice can roll meanwhile.
struct LotteryRequests {
  static void sendLotteryGetInfo();
  static void sendLotteryShake();
  static void sendLotteryChange();
  static void sendLotteryConfirm();
};
