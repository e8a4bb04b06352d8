#pragma once

#include <vector>

// The league, as the server tunes it.

// Pushed at login and kept on the device.
inline int g_league_iReqLevel = 1;
inline int g_league_iPriceCreate = 0;
inline int g_league_iMaxViceMaster = 2;
inline int g_league_iMaxApp = 3;
inline std::vector<int> g_league_vMaxMem;
inline int g_league_iMaxLevel = 10;
inline std::vector<int> g_league_vMaxExp;
inline std::vector<int> g_league_vDrumRepu;
inline int g_league_iDigRepu = 1000;
inline int g_league_iMaxDrink = 20;
inline int g_league_iDrinkRepu = 50;
inline int g_league_iDrinkHp = 20;
inline int g_league_iMaxRefine = 7;
inline int g_league_iRefineRepu = 0;
inline std::vector<int> g_league_vTourRepu;
inline int g_league_iReqLeaLvDrum = 1;
inline int g_league_iReqLeaLvEgg = 1;
inline int g_league_iReqLeaLvRefine = 2;
inline int g_league_iReqLeaLvWar = 3;
inline int g_league_iReqLeaLvPring = 3;
inline int g_league_iReqLeaLvDefCoast = 3;
inline int g_league_iReqLeaLvManor = 2;
inline int g_league_iMaxLenIntro = 100;
inline int g_league_iMaxLenNotice = 100;
inline std::vector<int> g_league_vRepu;
inline std::vector<int> g_league_vCoup;
inline std::vector<int> g_league_vGold;

// Sent with the feature's own replies.
inline std::vector<int> g_league_vPriceDrum;
inline int g_league_iPriceDig = 0;
inline int g_league_iPriceCall = 0;
inline std::vector<int> g_league_vPosition;
