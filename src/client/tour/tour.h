#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/battle/battle_hero.h"
#include "client/model_state.h"
#include "client/player/users.h"
#include "client/tour/bracket.h"

/// One match that the player, or the player's server, has fought.
struct TourMatch {
  int season = 0;
  int round = 0;
  int userid1 = 0, userid2 = 0;
  int icon1 = 0, icon2 = 0;
  std::string name1, name2;
  int winner = 0;
  int time = 0;
  std::string fname;  ///< with `time`, names the replay

  // Its reward. Reputation and coupons become 0 when it is taken.
  int id = 0;
  int repu = 0;
  int coupon = 0;
  int warrior = 0;
};

struct TourBetRecord {
  int id = 0;
  int season = 0;
  int round = 0;
  int id1 = 0, id2 = 0;
  int icon1 = 0, icon2 = 0;
  std::string name1, name2;
  int stake = 0;
  int bplayer = 0;  ///< the side bet on
  int win = 0;
  bool getprize = false;  ///< the winnings were collected
};

/// The tournament on show: the personal one, the team one or the cross-server team one, whichever replied last.
struct UserTourInfo {
  int season = 0;
  bool cansign = false;
  bool issign = false;
  bool isstart = false;
  bool isbet = false;  ///< the player has bet in this round
  int betstage = 0;    ///< the round open for bets: 8, 4, 2 or 1; 0 for none

  // The player's entry.
  int time = 0;                  ///< when it was made
  BattleHero signedHero;         ///< the fighter as signed up
  BattleHero currentHero;        ///< the fighter as of now; only its skills are sent
  std::vector<BattleHero> hero;  ///< the team as signed up
  std::vector<BattleHero> self;  ///< the team as of now
};

/// The tournament between servers.
struct ServerTourInfo {
  int season = 0;
  bool isstart = false;
};

/// The kinds of tournament on this server.
inline constexpr int teamTour = 3;
inline constexpr int personalTour = 0;

namespace tourServer {
/// The cross-server tab that the scene is to come back to: 1 servers, 2 teams.
void rememberTab(int tab);
}  // namespace tourServer

struct TourState : ModelState {
  UserTourInfo userTourInfo;
  TourBracket userTourStages;
  std::vector<TourMatch> myTourMatches;
  std::vector<TourBetRecord> myTourBets;

  ServerTourInfo tourServerState;
  TourBracket serverTourStages;
  std::map<int, std::vector<LUser>> serverTourTeams;  ///< by server id
  std::vector<TourMatch> serverTourMatches;
  int serverTab = 1;  ///< the cross-server tab used last, 1 servers, 2 teams, to which the scene comes back

  int tourType = personalTour;  ///< the tournament on show: `teamTour`, any other value the personal one
  /// The tournament whose stored fight was asked for, so that its scene comes back in its look; 0 for none.
  int typeTourStatus = 0;

  /// Forgets the state and the bracket of the tournament on show, before another is asked for. The entry stays.
  void clearUserTourInfo();
};

/// Forgets what was known of the player's own part in the tournament, before it is asked for again; with the servers'
/// tournament as well, when that is asked for.
void forgetUserTour();
void forgetServerTour();

/// From now on the tournament's screens show the one of this type.
void chooseTour(int type);
/// The stored fight of a match of the tournament of this type is asked for.
void rememberTourReplay(int type);
/// The tournament's scene is built again: after the replay of a team fight it shows the team tournament, and the replay
/// is forgotten either way.
void comeBackFromTourReplay();
