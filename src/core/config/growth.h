#pragma once

#include <vector>

// Training, treasure, stars, skills, totems and mercenaries, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_train_iReqLevel = 1;
inline int g_treasure_iReqLevel = 1;
inline int g_treasure_iMaxTimesNotVip = 0;
inline int g_treasure_iMaxTimesVip = 0;
inline int g_treasure_iVipLevelMaxTimes = 10;
inline int g_mer_iLevelUnLockMerOne = 0;
inline int g_mer_iLevelUnLockMerTwo = 0;
inline int g_star_iReqLevel = 27;
inline int g_star_iReqVipLevelHalf = 7;
inline int g_team_iReqLevel = 40;
inline int g_wizard_iReqLevel = 70;

// Sent with the feature's own replies.
inline int g_treasure_iPriceAdd = 0;
inline int g_treasure_iPriceBase = 0;
inline int g_skill_iResetPrice = 0;
inline int g_mer_iLevelLimitm = 0;
inline std::vector<int> g_wizard_vGoldTimes;
inline std::vector<int> g_wizard_vHolyWater;
