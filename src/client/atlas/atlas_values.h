#pragma once

/// Every chapter of the world map is cleared.
inline bool g_atlas_isAtlasWin = false;
/// The furthest chapter at the last visit to the map, by which it knows that a new one has opened.
inline int g_atlas_iPreMap = 0;
