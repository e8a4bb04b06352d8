#pragma once

#include <vector>

// The hero, energy, gold, VIP levels and other game-wide numbers, as the server tunes them.

// Pushed at login and kept on the device.
inline std::vector<int> g_sys_vGoldVip;
inline std::vector<int> g_role_vExp;
inline std::vector<int> g_vip_vValue;
inline int g_sys_maxchat = 100;
inline int g_sys_maxmail = 400;
/// The characters of the words left for an arena opponent.
inline constexpr int g_sys_maxMsgNum = 100;
inline int g_sys_maxlv = 80;
inline std::vector<int> g_sys_vExGoldTimes;
inline std::vector<int> g_sys_vBuyEnergyTimes;
inline std::vector<int> g_sys_vBuyArenaTimes;
inline int g_sys_iVipLevelOpenAdvCoat = 0;
inline int g_sys_iEneryMax = 200;
inline int g_sys_iReqLvSkipbattle = 40;
/// From this VIP level on, a player of any level may skip a battle.
inline constexpr int g_sys_iVipLevelSkipbattle = 1;
/// From this VIP level on, the training room has a VIP seat.
inline constexpr int g_sys_iVipLevelVipTrainRoom = 3;
inline int g_server_timezone = 8;

// Sent with the feature's own replies.
inline int g_sys_iDiaInFirst3Login = 20;
inline std::vector<int> g_sys_vGoldLogin;
inline std::vector<int> g_sys_vDiaLogin;
inline std::vector<int> g_sys_vCouponLogin;
inline std::vector<int> g_sys_vPriceBuyEnergy;
inline std::vector<int> g_sys_vPriceExGold;
inline int g_sys_iCountExGold = 5000;
inline int g_sys_iEneryBuy = 40;
inline int g_sys_give_hp = 0;
inline int g_sys_give_hp_cd = 0;
inline int g_sys_openAmuletSlot_diamond = 0;
inline int g_sys_buyAmuletOrGlyph_diamond = 0;
inline int g_sys_amuletMaxLevel = 0;
inline int g_sys_glyphMacLevel = 0;
inline int g_sys_iAmuletPageMax = 0;
inline int g_sys_iGlyphPageMax = 0;
inline int g_sys_iGlyphGold = 0;
inline std::vector<int> g_sys_vManorAddExploreDiamond;
inline int g_sys_iManorClearCDDiamod = 0;
