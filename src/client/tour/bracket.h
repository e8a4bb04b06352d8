#pragma once

#include <string>
#include <vector>

/// One match of a bracket. Its sides are players, teams, leagues or servers.
struct TourBattle {
  int id1 = 0, id2 = 0;
  int icon1 = 0, icon2 = 0;
  std::string name1, name2;
  std::string sname1, sname2;  ///< their servers
  int win = 0;                 ///< the winner's id; 0 while undecided
  int time = 0;
  int group = 0;      ///< its place in the round
  std::string fname;  ///< with `time`, names the replay

  // The members of each side, in team tournaments.
  std::vector<std::string> names1, names2;
  std::vector<int> icons1, icons2;
};

/// The four rounds of a knockout, each in the server's order.
struct TourBracket {
  std::vector<TourBattle> eight;
  std::vector<TourBattle> quart;
  std::vector<TourBattle> semi;
  std::vector<TourBattle> final;
};
