#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/coast/mecha.h"
#include "client/coast/team_slot.h"
#include "client/countdown.h"
#include "client/model_state.h"

/// One of the five defending teams.
struct DefCoastTeamMainInfo {
  int team = 0;
  int cur = 0;    ///< places taken
  int max = 0;    ///< places in all
  int mecha = 0;  ///< mechas placed
};

/// The coast at a glance, from "coast.getinfo".
struct DefCoastSummary {
  int star = 0, repu = 0;  ///< waiting to be collected
  int devote = 0;          ///< the player's contribution
  bool bat = false;        ///< the battle is running
  Countdown time;          ///< until the next battle
  std::vector<DefCoastTeamMainInfo> teams;
};

/// One team's fight in the battle report.
struct DefCoastTeamBat {
  int team = 0;
  bool win = false;
  std::string fname;  ///< with `time`, names the replay
  int time = 0;
};

struct DefCoastBatRecord {
  std::string leaname;
  int dif = 0;                      ///< the difficulty fought
  int difup = 0;                    ///< the highest there is
  int star = 0, repu = 0, hon = 0;  ///< won
  int time = 0;                     ///< the server's clock when it replied
  int recvTime = 0;                 ///< the device's
  std::vector<DefCoastTeamBat> bat;
};

/// How the league stands on the coast, from "coast.leainfo".
struct DefCoastLeaInfo {
  std::string name;
  int lv = 0;
  int rank = 0;
  int hon = 0, maxhon = 0;       ///< its honour
  int dif = 0;                   ///< difficulty
  int curdif = 0, curwin = 0;    ///< of this battle
  int lastdif = 0, lastwin = 0;  ///< of the last
};

/// One of the three ways to train a mecha.
struct DefCoastTrainChoice {
  int price = 0;  ///< gold for the first, diamonds for the others
  int repu = 0, hon = 0;
};

/// What the last reply of each of the factory's commands said. Fields bear the names of their keys.
struct DefCoastFactory {
  struct Controlled {
    int mid = 0;
    int uid = 0;
    std::string uname;
  };
  struct TrainGain {
    int repu = 0, hon = 0, exp = 0;
  };
  struct RepairInfo {
    int needval = 0;  ///< contribution needed
    int userval = 0;  ///< contribution held
  };
  struct Repair {
    int userval = 0, repu = 0;
    int mid = 0, durable = 0, min = 0, max = 0, hp = 0;  ///< the mecha afterwards
  };
  struct Reveal {
    int sid = 0;  ///< the part
    int exp = 0;
    std::optional<int> gained;  ///< what the part on show gained by it; none for a part that is not shown
  };
  struct UpgradeInfo {
    int hon = 0;  ///< the price
    int val = 0;  ///< the part's next value
  };

  Controlled controlled;                              ///< "coast.control" and "coast.release"
  std::array<DefCoastTrainChoice, 3> trainChoices{};  ///< "coast.inittrain"
  TrainGain trainGain;                                ///< "coast.train"
  RepairInfo repairInfo;                              ///< "coast.repairinfo"
  Repair repair;                                      ///< "coast.repair"
  Reveal reveal;                                      ///< "coast.reveal"
  UpgradeInfo upgradeInfo;                            ///< "coast.upgradeinfo"
  DefCoastMechaInfo upgradedMecha;                    ///< "coast.upgradeskill"
};

/// Whether the coast's map is open, which its screen says: only then do the warnings of a stale team offer to ask
/// again.
namespace coastMap {
void opened();
void closed();
bool isOpen();
/// Asks again for the team that was shown last.
void refreshUserTeam();
void refreshLeaMechaList();
}  // namespace coastMap

struct CoastState : ModelState {
  DefCoastSummary summary;
  DefCoastBatRecord report;
  DefCoastLeaInfo leaInfo;
  int rewardProp = 0;  ///< "prop" of "coast.recreward": the element of the stars collected

  std::vector<DefCoastTeamHeros> userTeam;
  std::vector<DefCoastTeamHeros> joinTeam;  ///< the team as "coast.join" answered
  std::vector<DefCoastTeamHeros> monsterTeam;
  int monsterDia = 0;  ///< the price of a look at the monsters

  std::vector<DefCoastMechaMain> leaMechas;
  std::vector<DefCoastShopMecha> shopMechas;
  DefCoastMechaInfo mechaInfo;  ///< the one on show
  DefCoastFactory factory;

  bool mapOpen = false;            ///< through `coastMap`
  int defcoast_gobal_curteam = 1;  ///< the team, 1 to 5, that the team panel showed last
  int defcoast_gobal_exp = -1;     ///< what the last training gave, until the factory has shown it
};

/// What the last training gave, for the factory to tell once: -1 once told, or when none came.
int takeCoastTrainingGain();
/// The team, 1 to 5, that the team panel shows, and asks for again on a refresh.
void showCoastTeam(int team);
/// The report's clock says the battle is over: the summary says so until the next one comes.
void endCoastBattle();
