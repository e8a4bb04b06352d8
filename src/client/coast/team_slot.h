#pragma once

#include <string>

/// One place of a line-up that the server makes of players, mechas and monsters, on the coast or in the tomb.
struct DefCoastTeamHeros {
  int type = 1;  ///< 1 for a hero; 2 for a mecha or a helper
  int pos = 10;  ///< in the tomb's rescue list, 1 once the helper is used and 0 before
  std::string uname;
  int uid = 0;    ///< a player's "uid" or a monster's "mid"
  int cid = 0;    ///< item id of the figure's coat
  int cuid = -1;  ///< the member who controls a mecha
};
