#pragma once

/// Not 0 while a film plays; no film plays behind a loading scene in this build.
inline constexpr int g_iPlayVideoState = 0;

/// For builds without purchases: nothing is offered for money.
inline bool g_isNoCharge = false;
/// Shows the developers' buttons and figures.
inline bool g_isShowDebug = false;
