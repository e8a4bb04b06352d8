#include "client/shared_values.h"

#include <tuple>

#include "client/activity/activity_values.h"
#include "client/arena/arena.h"
#include "client/cache/checked_items.h"
#include "client/cache/notices.h"
#include "client/chat/chat_values.h"
#include "client/forge/coat_values.h"
#include "client/mail/mail.h"
#include "client/player/unlocks.h"
#include "client/purchase/purchase_values.h"
#include "client/session/session_values.h"
#include "client/star/star.h"
#include "client/tour/tour_values.h"
#include "client/turn/turn_values.h"
#include "client/tutorial/tutorial_values.h"
#include "core/state/app_flags.h"
#include "core/state/feature_switches.h"

namespace {

auto sharedValues() {
  return std::tie(
      g_act_isMyGet, g_act_iMyGetType, g_act_iDefaultType, g_sys_opneDayStar, g_unConverCoatid, g_coatevo_iRepuCoin,
      g_coatevo_iResetGold, g_coatevo_iLockDia, g_coatevo_iAttrLockDia, g_coatevo_vActivateCurrency1,
      g_coatevo_vActivateCurrency2, g_coatevo_vActivateCurrency3, g_coatevo_vActivateCurrency4, g_sys_isNewNotice,
      g_sys_sNotice, g_sys_iNoticeTime, g_convert_vItems, g_sys_ischeckIap, g_fCheckIapDelay, g_sys_isMoreRecharge,
      g_sys_sid, g_sys_isRegister, g_sys_iLoginRoleServerId, g_isHandleHideServer, g_isAutoLogined, g_sys_iLoginStatue,
      g_init_role, g_sys_isPromptRegister, g_sys_s360uid, g_sys_s360token, g_sys_isOpenStarAchieve, iTypeTourStatus,
      g_turn_iType, g_turn_isNeedInit, g_sys_iTeachStatus, g_iCurTeachIndex, g_sys_isTeaching, g_sys_isStopTeach,
      g_sys_iTeachHelpType, g_sys_isPromptRegisterAfterTeach, g_isNoCharge, g_isShowDebug, g_sys_openNewleague,
      g_sys_openPetEvolve, g_sys_openGemFuse, g_sys_openNewArena, g_sys_vUnlock);
}

/// Taken as the library loads, before anything can have changed them.
const auto firstValues = std::apply([](const auto&... values) { return std::tuple(values...); }, sharedValues());

}  // namespace

void resetSharedValues() { sharedValues() = firstValues; }
