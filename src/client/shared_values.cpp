#include "client/shared_values.h"

#include <tuple>

#include "client/arena/arena.h"
#include "client/atlas/atlas_values.h"
#include "client/cache/notices.h"
#include "client/chat/chat_values.h"
#include "client/mail/mail.h"
#include "client/player/unlocks.h"
#include "client/session/session_values.h"
#include "client/star/star.h"
#include "client/tour/tour_values.h"
#include "client/tutorial/tutorial_values.h"
#include "core/state/app_flags.h"
#include "core/state/feature_switches.h"
#include "core/state/fight_flags.h"

namespace {

auto sharedValues() {
  return std::tie(g_atlas_isAtlasWin, g_atlas_iPreMap, g_sys_isNewNotice, g_sys_sNotice, g_sys_iNoticeTime, g_init_role,
                  g_sys_isPromptRegister, g_sys_isOpenStarAchieve, iTypeTourStatus, g_sys_iTeachStatus,
                  g_iCurTeachIndex, g_sys_isTeaching, g_sys_isStopTeach, g_sys_iTeachHelpType,
                  g_sys_isPromptRegisterAfterTeach, g_iCurUid, g_sys_isBreakNetFlag, g_sys_isLoading, g_iPlayVideoState,
                  g_isNoCharge, g_isShowDebug, g_sys_openNewleague, g_sys_openPetEvolve, g_sys_openGemFuse,
                  g_sys_openNewArena, g_is_battleing, g_fight_isReplayRecord, g_fight_isShameRecord,
                  g_fight_isSplitBattle, g_sys_isFastBattle, g_iCurBattleBg, g_tower_iCurFloor, g_sys_vUnlock);
}

/// Taken as the library loads, before anything can have changed them.
const auto firstValues = std::apply([](const auto&... values) { return std::tuple(values...); }, sharedValues());

}  // namespace

void resetSharedValues() { sharedValues() = firstValues; }
