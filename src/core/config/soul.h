#pragma once

#include <vector>

// Souls, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_soul_iExSoul = 0;
inline int g_soul_iExSpirit = 0;
inline std::vector<int> g_soul_vPower;
inline int g_soul_iReqLevel = 1;
inline std::vector<int> g_soul_vCallTimes;
inline int g_soul_iReqVipLevelOneKey = 3;
inline int g_soul_iReqVipLevelRepeat = 5;
inline int g_soul_iReqLvOneKey = 50;
inline int g_soul_iReqLvRepeat = 70;
inline int g_soul_iMaxLevl = 10;

// Sent with the feature's own replies.
inline int g_soul_iDiaCall = 0;
inline std::vector<int> g_soul_vPrice;
