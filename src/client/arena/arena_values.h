#pragma once

/// The group of opponents chosen in the honour arena, 1 to 3.
inline int g_arena_opp_type = 1;
