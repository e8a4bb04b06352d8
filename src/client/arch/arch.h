#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/amulet/amulet.h"
#include "client/coast/team_slot.h"
#include "client/items/rewards.h"

/// The tombs, and the player's run through one.
struct ArchInfo {
  // The finest find so far, from "arch.getfirst".
  Amulet featuredAmulet;  ///< "first"
  std::string featuredOwnerName;
  int featuredOwnerLook = 0;

  // From "arch.init".
  int activeTomb = 0;                        ///< "diff": 1 or 2; 0 for no run
  int oxygenResetUsed = 0;                   ///< "reset"
  std::vector<int> oxygenThresholds;         ///< "p1": the oxygen used at which the spirit drops a level, ascending
  std::vector<int> digEnergyCosts;           ///< "p2": by spirit level
  std::vector<int> rescuePrices;             ///< "p3": by slot
  int rescueRefreshPrice = 0;                ///< "p4"
  int checkPrice = 0;                        ///< "p5"
  int oxygenResetPrice = 0;                  ///< "p6"
  int oxygenResetVipLevel = 0;               ///< "p7"
  int fightEnergyCost = 0;                   ///< "p8": of a repeated fight or a deep passage
  int oxygenBonus = 0;                       ///< "p9"
  int tomb1MinLevel = 0, tomb2MinLevel = 0;  ///< "lv1", "lv2"

  int oxygenUsed = 0;              ///< "num"; set through `setArchTime`
  bool passRewardPending = false;  ///< "reward"
  int endsLeft = 0;                ///< "endnum"
  int passRewardItem = 0;          ///< "id" of "arch.reward1"
};

struct ArchRoomListInfo {
  int no = 0;
  int type = 0;
  int status = 0;  ///< 1 when finished
};

/// Somebody's find.
struct ArchRoomNotice {
  std::string unm;  ///< the player's name
  int type = 0;
  int id = 0;
  int qua = 0;  ///< quality
  int lv = 0;   ///< level or count
};

struct ArchRoomReward {
  int id = 0;
  int num = 0;
  int lv = 0;
  int par = 0;
  int icon = 0;
  int nid = 0;  ///< name id
};

/// What revealing one kind of curio takes.
struct ArchShopCurioUpData {
  int curio = 0;
  int reveal1 = 0;  ///< needed
  int reveal2 = 0;  ///< held
  int gold = 0;
};

struct ArchState {
  ArchInfo archInfo;
  int curEnterId = 0;  ///< the tomb whose rooms are on show, 1 or 2
  std::vector<ArchRoomListInfo> archRooms;
  std::vector<ArchRoomNotice> archNotices;

  // The room entered last.
  int archRoomType = 0;  ///< 1 to 8
  int archRoomNum2 = 0;  ///< not 0 when its monsters have won before, or its passage is open
  int archRoomGold = 0, archRoomRepu = 0;
  std::vector<ArchRoomReward> archRoomRewards;
  int archGuessResult = 0;
  int archGuessDia = 0, archGuessGold = 0;  ///< the prices of another guess

  std::vector<DefCoastTeamHeros> archEnemies;
  std::vector<DefCoastTeamHeros> archRescues;
  std::vector<DefCoastTeamHeros> archTeam;

  int archCheckResult = 0, archCheckType = 0, archCheckNum = 0;  ///< from "arch.check"
  std::map<int, std::vector<ArchShopData>> archShop;             ///< by tab
  std::vector<ArchShopCurioUpData> archCurios;
};
