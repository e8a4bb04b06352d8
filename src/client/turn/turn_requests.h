#pragma once

/// The lottery wheels.
struct TurnRequests {
  static void sendTurnInit();
  static void sendTurnGetNotice();
  static void sendTurnGetInfo(int wheel);
  /// `choice` is the place of the way to draw in the wheel's `divineTypes`.
  static void sendTurnDivine(int wheel, int choice);
  static void sendTurnGetReward();
};
