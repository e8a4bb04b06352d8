#include "client/battle/battle.h"

void BattleInfo::resetBattleInfo() {
  *this = {.sName1 = sName1,
           .sName2 = sName2,
           .iType = iType,
           .fightFlag = fightFlag,
           .iStartIndex1 = iStartIndex1,
           .iStartIndex2 = iStartIndex2,
           .iMerGold = iMerGold};
}
