#pragma once

#include <vector>

// The bag, the forge, conversion and coat evolution, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_equ_iMaxBagPage = 12;
inline int g_equ_iMaxLvRein = 10;
inline int g_equ_iMaxLvRem = 7;
inline int g_equ_iMaxLvCoat = 27;
inline int g_equ_iMaxLvPet = 27;
inline int g_equ_iCryRate = 0;
inline int g_equ_iCryMaxCount = 20;
inline int g_disen_iReqVipLevelDouble = 5;
inline int g_equ_iQuickChange2Repu = 30000;
inline int g_equ_iQuickChange3Repu = 60000;
inline std::vector<int> g_equ_viCoatCraftMax;
inline std::vector<int> g_equ_viPetCraftMax;
inline int g_convert_iReqLevel = 0;
inline std::vector<int> g_coatevo_vSkillLv;
inline int g_coatevo_iMaxLv = 0;
inline std::vector<int> g_coatevo_vAttrMax;

// From the buff reply, "sys.getbuff".
/// The coats and pets that conversion cannot be aimed at.
inline std::vector<int> g_unConverCoatid;
/// The prices of coat evolution; `g_coatevo_vActivateCurrency1` to 4 cost spirit, gold and diamonds, in that order.
inline int g_coatevo_iRepuCoin = 0;
inline int g_coatevo_iResetGold = 0;
inline int g_coatevo_iLockDia = 20;
inline int g_coatevo_iAttrLockDia = 0;
inline std::vector<int> g_coatevo_vActivateCurrency1;
inline std::vector<int> g_coatevo_vActivateCurrency2;
inline std::vector<int> g_coatevo_vActivateCurrency3;
inline std::vector<int> g_coatevo_vActivateCurrency4;

// Sent with the feature's own replies.
inline int g_equ_iPriceShowItem = 1;
inline int g_equ_iPriceCraftBase = 0;
inline int g_equ_iPriceCraftAdd = 0;
inline int g_equ_iRefreshShopPrice = 0;
inline int g_equ_iPriceBuyBagBase = 0;
inline int g_equ_iPriceBuyBagAdd = 0;
inline std::vector<int> g_equ_viPriceRein;
inline std::vector<int> g_equ_viPriceReset;
inline int g_equ_iPriceEngrave = 0;
inline int g_equ_iPriceRemove = 0;
inline int g_equ_iPriceRemoveAdd = 0;
inline int g_equ_iPriceClear = 0;
inline int g_equ_iPriceConvertBase = 0;
inline int g_equ_iPriceConvertAdd = 0;
inline int g_equ_iPriceDisenchantBase = 0;
inline int g_equ_iPriceDisenchantAdd = 0;
