#pragma once

#include <string_view>

/// Stored fights.
struct BattleRequests {
  /// `type` tells in which feature the fight took place.
  static void sendBattleGetVedio(int type, std::string_view name, int time);
  static void sendBattleGetTour();
  static void sendBattleGetRecord(int type);
};
