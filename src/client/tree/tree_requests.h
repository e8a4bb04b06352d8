#pragma once

/// The wishing tree.
struct TreeRequests {
  static void sendTreeInit();
  static void sendTreeGetInfo();
  static void sendTreeWater();
  static void sendTreeWish();
  /// Collects reward 1 or 2.
  static void sendTreeRec(int reward);
};
