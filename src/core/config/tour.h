#pragma once

#include <vector>

// The tournament, as the server tunes it.

// Pushed at login and kept on the device.
inline int g_tour_iPriceApply = 0;
inline int g_tour_iReqLevel = 0;
inline std::vector<int> g_tour_iStake8;
inline std::vector<int> g_tour_iStake4;
inline std::vector<int> g_tour_iStake2;
inline std::vector<int> g_tour_iStake1;
inline std::vector<int> g_tour_iReward8;
inline std::vector<int> g_tour_iReward4;
inline std::vector<int> g_tour_iReward2;
inline std::vector<int> g_tour_iReward1;
inline std::vector<int> g_tour_iCoupon;
inline std::vector<int> g_tour_iRepu;
