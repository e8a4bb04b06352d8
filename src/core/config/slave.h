#pragma once

#include <vector>

// Slaves, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_slave_iReqLevel = 1;
inline std::vector<int> g_slave_vPriceCageLimit;
inline int g_slave_iRepRewardFlatter = 0;
inline int g_slave_iRepRewardComfort = 0;
inline int g_slave_iRepSaveFriend = 0;

// Sent with the feature's own replies.
inline int g_slave_iPriceCageBase = 0;
inline int g_slave_iPriceCageAdd = 0;
inline int g_slave_iPriceRansom = 0;
inline int g_slave_iGoldReward = 0;
