#pragma once

#include <vector>

// From "sys.getbuff".

/// The coats and pets that conversion cannot be aimed at.
inline std::vector<int> g_unConverCoatid;

// The prices of coat evolution.
inline int g_coatevo_iRepuCoin = 0;
inline int g_coatevo_iResetGold = 0;
inline int g_coatevo_iLockDia = 20;
inline int g_coatevo_iAttrLockDia = 0;
inline std::vector<int> g_coatevo_vActivateCurrency1;
inline std::vector<int> g_coatevo_vActivateCurrency2;
inline std::vector<int> g_coatevo_vActivateCurrency3;
inline std::vector<int> g_coatevo_vActivateCurrency4;
