#pragma once

#include <vector>

// Risk runs, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_risk_iReqLevel = 1;
inline int g_risk_iVipLevelFinish = 0;
inline int g_risk_iVipLevelCall = 0;

// Sent with the feature's own replies.
inline int g_risk_iRewardGold = 300;
inline int g_risk_iSummonPrice = 100;
inline int g_risk_iBoostPrice = 1000;
inline int g_risk_iFinishPrice = 100;
inline int g_risk_iClearCdPrice = 10;
inline int g_risk_iRefreshPrice = 10;
inline int g_risk_iRefreshAddPrice = 2;
inline int g_risk_iRefreshMaxPrice = 20;
inline int g_risk_iBlessPrice = 10;
inline int g_risk_iBlessAddPrice = 5;
inline int g_risk_iDiaBoostQueue1 = 100;
inline int g_risk_iDiaBoostQueue2 = 1000;

/// The boost's bonus in percent, by the number of boosters less one; past its end a boost gives 20.
inline std::vector<int> g_risk_vAddRequ;
