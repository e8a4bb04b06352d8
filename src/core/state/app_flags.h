#pragma once

/// The user id of the role being played; 0 before the first login.
inline int g_iCurUid = 0;

/// Whether going to the background may drop the connection. It may not during a payment, a sign-in, a battle or a
/// loading scene.
inline bool g_sys_isBreakNetFlag = true;
/// A loading scene or the start screen exists.
inline bool g_sys_isLoading = false;
/// Not 0 while a film plays.
inline int g_iPlayVideoState = 0;

/// For builds without purchases: nothing is offered for money.
inline bool g_isNoCharge = false;
/// Shows the developers' buttons and figures.
inline bool g_isShowDebug = false;
