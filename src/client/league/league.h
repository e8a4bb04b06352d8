#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"
#include "client/player/users.h"
#include "client/tour/bracket.h"

enum class LeaguePost { Member = 0, ViceLeader = 1, Leader = 2 };

/// The tab on which the league screen opens: the league's own screens reopen it on its activities.
enum class LeagueTab { Activities = 1, Science = 2, Members = 3, Applications = 4 };

/// The player's own league.
struct League {
  int id = 0;
  std::string name;
  std::string intro;
  std::string notice;
  std::string mname;  ///< its leader
  int cur = 0;        ///< members
  int max = 0;        ///< members at most
  int lv = 0;
  int exp = 0;
  int rank = 0;
  int weekscore = 0;
};

/// The player's place in it.
struct LeagueInfo {
  LeaguePost pos = LeaguePost::Member;
  int tech = 0;
  bool embattle = false;  ///< may set the war line-up

  // Today's state of each of the league's facilities for the player.
  bool drink = false;
  bool drum = false;
  bool lottery = false;
  bool refine = false;
  bool train = false;
  bool reveal = false;
};

struct LeagueMember {
  int uid = 0;
  int rank = 0;
  int lv = 0;
  int devo = 0;    ///< contribution
  int daydev = 0;  ///< today's contribution
  std::string name;
  LeaguePost pos = LeaguePost::Member;
  int icon = 0;
  bool embattle = false;  ///< may set the war line-up
};

/// A league as rankings and searches list it.
struct LeagueCache {
  int id = 0;
  std::string name;
  std::string mname;  ///< its leader
  int level = 0;
  int cur = 0;  ///< members
  int max = 0;  ///< members at most
  int rank = 0;
  std::string intro;
  int weekscore = 0;
};

struct LeagueSpringInfo {
  int uid = 0;  ///< who summoned the spring; 0 while there is none
  std::string name;
  int icon = 0;
  int count = 0;  ///< drinks taken
};

/// A seat in the refining hall.
struct LeagueRefineMember {
  int userid = 0;  ///< below 1 for a seat that the server filled
  int icon = 0;
  std::string name;
  int status = 0;
};

/// What one egg held.
struct LeagueLotteryReward {
  int gold = 0;
  int dia = 0;
  int hp = 0;
};

/// The league war.
struct LeagueTourInfo {
  int season = 0;
  bool cansign = false;
  bool issign = false;
  bool isstart = false;
};

/// The line-up for the war.
struct LeagueEmbattle {
  int emuid = 0;          ///< who set it last
  int emtime = 0;         ///< and when
  std::vector<int> list;  ///< user ids in fighting order
};

struct LeagueState : ModelState {
  League league;
  LeagueInfo leagueInfo;
  std::vector<LeagueMember> leagueMembers;
  std::vector<Invitation> leagueApplications;  ///< to the player's league
  std::vector<int> myLeagueApplications;       ///< ids of the leagues to which the player applied

  std::vector<LeagueCache> leagueRankPage;   ///< the last page received
  std::vector<LeagueCache> leagueRankCache;  ///< every page since the ranking was opened
  /// Where each rank's first league lies in `leagueRankCache`, as far as its first `covered` entries.
  struct RankPlaces {
    std::unordered_map<int, std::size_t> first;
    std::size_t covered = 0;
  } leagueRankPlaces;
  std::vector<LeagueCache> leagueSearchResult;
  std::vector<LeagueCache> leagueWeekRank;

  LeagueSpringInfo leagueSpringInfo;
  std::vector<LeagueRefineMember> leagueRefineMembers;
  std::vector<LeagueLotteryReward> leagueEggItems;

  LeagueTourInfo leagueTourInfo;
  TourBracket leagueTourStages;
  LeagueEmbattle leagueEmbattle;

  Found<LeagueMember> getLeagueMember(int uid) const { return copyBy(leagueMembers, &LeagueMember::uid, uid); }
};
