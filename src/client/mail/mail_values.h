#pragma once

/// Announcements have arrived that the home screen has not yet popped up.
inline bool g_sys_isNewNotice = false;
