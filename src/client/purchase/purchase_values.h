/*
 * Holds the compile-time switch that sendIapBuyApp sends with its order.
 */
#pragma once

inline constexpr bool g_sys_isIapDebug = false;
