#pragma once

/// The kind of tournament whose replay was asked for, so that its scene comes back the same; 0 for none.
inline int iTypeTourStatus = 0;
/// The cross-server tab used last: 1 servers, 2 teams.
inline int g_sys_iServerTourType = 1;
