#pragma once

/// The chapter: 0 to 4 the tutorial, 5 finished, 6 the helper's guide, 7 a hint, 8 the boss rooms' guide.
inline int g_sys_iTeachStatus = 0;
/// The step within the chapter.
inline int g_iCurTeachIndex = 0;
/// An overlay is up, and no other may open.
inline bool g_sys_isTeaching = false;
/// No overlay may open: the tutorial's fight has begun.
inline bool g_sys_isStopTeach = false;
/// What the hint on show is about.
inline int g_sys_iTeachHelpType = 0;
/// The home screen is to suggest registering an account, once.
inline bool g_sys_isPromptRegisterAfterTeach = false;

/// How many overlays have been asked for. An overlay that goes away says that none is up only if no other has been
/// asked for since its own, which may still be on its way.
inline int g_iTeachOverlaysOpened = 0;
