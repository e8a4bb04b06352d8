#include "client/battle/battle.h"

#include "client/client.h"

void BattleInfo::resetBattleInfo() {
  *this = {.sName1 = sName1,
           .sName2 = sName2,
           .iType = iType,
           .fightFlag = fightFlag,
           .iStartIndex1 = iStartIndex1,
           .iStartIndex2 = iStartIndex2,
           .iMerGold = iMerGold};
}

void forgetBattleStakes() {
  BattleInfo& stored = model().battle.battleInfo;
  stored.iHonour = 0;
  stored.isCanRevenge = true;
  stored.iBackSceneId = -1;
}

void forgetArenaReturn() { model().battle.battleInfo.iBackSceneId = -1; }
