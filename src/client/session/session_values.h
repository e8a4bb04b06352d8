#pragma once

#include <string>

// The connection to be made next.
inline int g_sys_sid = 0;
/// It is for creating a role.
inline bool g_sys_isRegister = false;

/// The server of the role being played, to which the game returns after the background.
inline int g_sys_iLoginRoleServerId = 0;
/// Hidden servers are not listed, and those under maintenance are not entered.
inline bool g_isHandleHideServer = true;
/// The last role has been entered by itself once.
inline bool g_isAutoLogined = false;
/// 1 from the first completed sign-in on.
inline int g_sys_iLoginStatue = 0;

// The user id and token of an app store's own sign-in; empty on this platform.
inline std::string g_sys_s360uid;
inline std::string g_sys_s360token;
