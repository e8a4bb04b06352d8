#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/amulet/amulet.h"
#include "client/coast/team_slot.h"
#include "client/items/rewards.h"
#include "client/model_state.h"

/// The tombs, and the player's run through one.
struct ArchInfo {
  // The finest find so far, from "arch.getfirst".
  Amulet first;
  std::string firstName;  ///< of its owner
  int firstIcon = 0;      ///< the owner's look

  // From "arch.init".
  int diff = 0;          ///< the tomb of the run: 1 or 2; 0 for no run
  int reset = 0;         ///< spirit resets used today
  std::vector<int> p1;   ///< the spirit used at which the spirit drops a level, ascending
  std::vector<int> p2;   ///< the energy of a dig, by spirit level
  std::vector<int> p3;   ///< the price of a rescuer, by slot
  int p4 = 0;            ///< the price of new rescuers
  int p5 = 0;            ///< the price of a check
  int p6 = 0;            ///< the price of a spirit reset
  int p7 = 0;            ///< the VIP level that may reset the spirit
  int p8 = 0;            ///< the energy of a repeated fight or a deep passage
  int p9 = 0;            ///< the spirit bonus
  int lv1 = 0, lv2 = 0;  ///< the levels that open the two tombs

  int archTime = 0;      ///< the spirit used, "num"; set through `setArchTime`
  bool reward = false;   ///< a pass reward waits
  int endnum = 0;        ///< runs that may still be ended
  int passRewardId = 0;  ///< "id" of "arch.reward1"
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

struct ArchState : ModelState {
  /// The rooms of a tomb, numbered from 1.
  static constexpr int MAX_ROOM_NUM = 15;

  ArchInfo archInfo;
  int curEnterId = 0;       ///< the tomb whose rooms are on show, 1 or 2
  int curRoomId = 0;        ///< the room being explored, 1 to `MAX_ROOM_NUM`
  int nextEnterRoomId = 0;  ///< a room that the room list opens by itself when it is back, after a fight; else 0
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

// The tombs' screens hand each other where the player is.

/// The player goes into a tomb (1 or 2), where his run now lies.
void enterTomb(int tomb);
/// The room that the player is in, or goes into next.
void chooseTombRoom(int room);
/// The room that the list opens again when the battle fought there is over; 0 for none. Taking it forgets it.
void reopenTombRoomAfterFight(int room);
int takeTombRoomToReopen();
/// The gold and the reputation that a room gave, each to be shown once: a later reward of the room does not repeat it.
int takeTombRoomGold();
int takeTombRoomReputation();
