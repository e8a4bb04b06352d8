#include "client/battle/battle.h"

#include <utility>

#include "client/client.h"

void fightReturn::hold(SceneId scene) { ClientDelegate::shared().battle.heldReturn = scene; }

void fightReturn::release() { ClientDelegate::shared().battle.heldReturn.reset(); }

std::optional<SceneId> fightReturn::take() { return std::exchange(ClientDelegate::shared().battle.heldReturn, {}); }

void BattleInfo::resetBattleInfo() {
  *this = {.sName1 = sName1,
           .sName2 = sName2,
           .iType = iType,
           .fightFlag = fightFlag,
           .iStartIndex1 = iStartIndex1,
           .iStartIndex2 = iStartIndex2,
           .iMerGold = iMerGold};
}
