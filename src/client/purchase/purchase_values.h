#pragma once

/// A check of the paid order is to be sent again after a pause.
inline bool g_sys_ischeckIap = false;
/// How long that pause has lasted, in seconds.
inline float g_fCheckIapDelay = 0;
/// The next order goes to the web top-up instead of the store.
inline bool g_sys_isMoreRecharge = false;
inline constexpr bool g_sys_isIapDebug = false;
