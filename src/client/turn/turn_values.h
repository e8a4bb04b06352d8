#pragma once

/// The wheel chosen, 0 to 2. A draw's reply does not name it.
inline int g_turn_iType = 0;
/// The lottery has not been opened since the login.
inline bool g_turn_isNeedInit = true;
