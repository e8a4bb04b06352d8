#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/battle/battle_hero.h"
#include "client/items/item_ref.h"
#include "client/model_state.h"
#include "ui/router/ids.h"

/// One fight as the server computed it. Side 1 is the player's. A copy stands on its own, rewards included.
struct BattleInfo {
  std::string sName1, sName2;
  std::vector<BattleHero> vHeroList1, vHeroList2;  ///< in fighting order
  std::string sVideo;                              ///< the record to replay
  std::string sFname;                              ///< the name under which the server keeps the record
  int iType = 0;
  bool fightFlag = false;  ///< as the reply's handler set it; nothing decides on it
  bool isWin = false;
  int iStartIndex1 = 0, iStartIndex2 = 0;  ///< in one bout of a team fight, each side's first fighter

  // Rewards.
  int iRepu = 0;
  int iGold = 0;
  int iExp = 0;
  int iStarType = 0;
  int iStar = 0;
  ItemList vItemList;
  int iMerGold = 0;  ///< gold paid to the mercenaries of a stage fight

  // Fights of the honour arena.
  int iHonour = 0;
  int iBackSceneId = -1;     ///< the scene to return to; -1 for the one that started the fight
  bool isShamed = false;     ///< the loser has been shamed
  bool isCanRevenge = true;  ///< false when this fight was itself a revenge, whose loser cannot be shamed
  bool isMsgSent = false;    ///< a message has been left for the opponent
  std::string sEnemyName;

  void clearItemList() { vItemList.clear(); }
  /// Forgets the fighters, the record, the outcome and the rewards. The names and the type stay.
  void resetBattleInfo();
};

/// One line of the list of past fights.
struct BattleRecord {
  int iUserId = 0;  ///< the opponent
  std::string sName;
  bool isWin = false;
  std::string sFname;  ///< the name under which the server keeps the record
  int iScore = 0;
  int iTime = 0;
};

/// A screen that every battle must lead back to while it is open, as the carnival's stage strip is. One hold at a time.
namespace fightReturn {
void hold(SceneId scene);
void release();
/// The held scene, which no longer holds once a battle has been led back to it.
std::optional<SceneId> take();
}  // namespace fightReturn

struct BattleState : ModelState {
  BattleInfo battleInfo;  ///< the last fight that any reply brought
  /// The last fight is a stored one, watched again; told once, to the battle built for it, by `takeReplayRecord`.
  bool isReplayRecord = false;
  /// Where every battle leads back while a screen holds it, whatever the fight's origin; through `fightReturn`.
  std::optional<SceneId> heldReturn;
  BattleHero shownHero;  ///< the fighter last looked at, for the pop-up that "show_roleinfo_2" opens
  std::vector<BattleRecord> battleRecords;
};

/// Whether the fight that a battle is built for is a stored one; the next battle's is not, unless a reply says so.
bool takeReplayRecord();

/// The battle is over: what the arena's reply told of it (its honour, whether it may be avenged, where it goes back
/// to) goes with it.
void forgetBattleStakes();
/// The result has offered the arena's buttons; a later result, of another fight, does not.
void forgetArenaReturn();
