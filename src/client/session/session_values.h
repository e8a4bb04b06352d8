#pragma once

/// A role has been entered, and the helper centre has not yet noticed.
inline bool g_init_role = false;
/// The home screen may suggest registering an account.
inline bool g_sys_isPromptRegister = false;
