#pragma once

/// The star signs.
struct StarRequests {
  static void sendStarInit();
  static void sendStarAdd(int type, bool halfPrice);
  static void sendStarInitRec();
  static void sendStarGetHp();
  static void sendStarRecdust(int index);
};
