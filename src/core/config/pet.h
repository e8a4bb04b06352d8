#pragma once

#include <vector>

// The pet farm, as the server tunes it.

// Pushed at login and kept on the device.
inline int g_pet_iReqLevel = 0;
inline int g_pet_iVipLevel1 = 0;
inline int g_pet_iVipLevel2 = 0;
inline int g_pet_iVipLevelCall = 0;

// Sent with the feature's own replies.
inline std::vector<int> g_pet_vLand;
inline std::vector<int> g_pet_vFood;
inline int g_pet_iPriceLand = 0;
inline int g_pet_iPriceUpgr1 = 0;
inline int g_pet_iPriceUpgr2 = 0;
inline int g_pet_iPriceUpgrBase = 0;
inline int g_pet_iPriceClear = 0;
inline int g_pet_iPriceEnergy = 0;
inline int g_pet_iPriceCall = 0;
inline int g_pet_iPriceRefresh = 0;
inline int g_pet_iPriceAdd = 0;
inline int g_pet_iPriceMax = 0;
inline int g_pet_iEvolveEnergy = 0;
inline int g_pet_iPriceUpgr3 = 0;
inline int g_pet_iVipLevel3 = 0;
inline int g_pet_iVipEvolveClear = 0;
