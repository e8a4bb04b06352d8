#include "client/shared_values.h"

#include <tuple>

#include "client/arena/arena.h"
#include "client/atlas/atlas_values.h"
#include "client/chat/chat_values.h"
#include "client/tour/tour_values.h"
#include "core/state/app_flags.h"
#include "core/state/fight_flags.h"

namespace {

auto sharedValues() {
  return std::tie(g_atlas_isAtlasWin, g_atlas_iPreMap, iTypeTourStatus, g_iCurUid, g_sys_isBreakNetFlag,
                  g_sys_isLoading, g_iPlayVideoState, g_isNoCharge, g_isShowDebug, g_is_battleing,
                  g_fight_isReplayRecord, g_fight_isShameRecord, g_fight_isSplitBattle, g_sys_isFastBattle,
                  g_iCurBattleBg, g_tower_iCurFloor);
}

/// Taken as the library loads, before anything can have changed them.
const auto firstValues = std::apply([](const auto&... values) { return std::tuple(values...); }, sharedValues());

}  // namespace

void resetSharedValues() { sharedValues() = firstValues; }
