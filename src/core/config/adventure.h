#pragma once

#include <vector>

// Stages, the trial tower, the challenge tournament and the tomb, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_tower_iReqLevel = 1;
inline int g_tower_iMaxFloor = 140;
inline std::vector<int> g_tower_vExps;
inline std::vector<int> g_tower_vAddLimit;
inline int g_atlas_iEnergyLevel = 5;
inline int g_atlas_iEnergyBoss = 10;
inline int g_atlas_iMaxMap = 18;
inline std::vector<int> g_chaltour_vWinCount;
inline std::vector<int> g_chaltour_vBuffType;
inline std::vector<int> g_chaltour_vBuffValue;
inline int g_chaltour_iBuffGold = 1000;
inline int g_chaltour_iBuffDiamond = 500;
inline int g_chaltour_iBuffUp = 5;
inline int g_chaltour_iReqLevel = 50;
inline int g_arch_iReqLevel = 2;

// Sent with the feature's own replies.
inline int g_tower_iPriceAddTimes = 50;
inline int g_tower_iPriceBase = 1;
inline int g_tower_iPriceAutoFight = 20;
inline int g_tower_iPriceFloor1 = 10000;
inline int g_tower_iPriceFloorAdd = 500;
