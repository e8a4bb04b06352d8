#pragma once

#include <string_view>

/// Stored fights.
namespace BattleRequests {
/// `type` tells in which feature the fight took place.
void sendBattleGetVedio(int type, std::string_view name, int time);
void sendBattleGetTour();
void sendBattleGetRecord(int type);
}  // namespace BattleRequests
