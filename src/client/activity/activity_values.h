#pragma once

/// The values of `g_act_iMyGetType`.
enum class ActivityRequest { None = -1, Drop = 1, ReceiveDrop = 2, Reserve = 3, PanicBuy = 4 };

// Everybody in a shared activity hears its replies. These tell that the player's own request awaits one, and which.
inline bool g_act_isMyGet = false;
inline ActivityRequest g_act_iMyGetType = ActivityRequest::None;

/// The type of activity to choose when the list opens; -1 for none.
inline int g_act_iDefaultType = -1;
/// The daily tasks are shown inside the activity screen.
inline bool g_sys_opneDayStar = false;
