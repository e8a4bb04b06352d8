/*
 * Works on the one battle that the client model holds. Taking the held scene or the replay mark
 * also clears it, so a second take finds none.
 */
#include "client/battle/battle.h"

#include <utility>

#include "client/client.h"

void fightReturn::hold(SceneId scene) { model().battle.heldReturn = scene; }

void fightReturn::release() { model().battle.heldReturn.reset(); }

std::optional<SceneId> fightReturn::take() { return std::exchange(model().battle.heldReturn, {}); }

bool takeReplayRecord() { return std::exchange(model().battle.isReplayRecord, false); }

// The braces build a complete new value from the old members before it is assigned. Whatever they
// don't name falls back to its default, so `isCanRevenge` becomes true and `iBackSceneId` -1.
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
