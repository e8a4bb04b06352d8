#pragma once

#include <string>
#include <vector>

#include "client/player/attributes.h"

/// One of the league's mechas, as the factory lists it.
struct DefCoastMechaMain {
  std::string uname;  ///< who controls it
  int uid = 0;
  std::string mname;
  int mid = 0;
  int cid = 0;  ///< its figure
  int lv = 0;
  int exp = 0;
  int upexp = 0;  ///< experience needed for the next level
  int durable = 0;
};

struct DefCoastShopMecha {
  int id = 0;
  std::string name;
  int cid = 0;  ///< its figure
  std::string desc;
  int hon = 0;              ///< its price in honour
  bool buy = false;         ///< already bought
  std::vector<int> skills;  ///< six slots; -1 for an empty one
};

/// A part of a mecha, which raises one attribute.
struct DefCoastMechaEqu {
  int id = 0;
  std::string name;
  int lv = 0;
  int exp = 0;
  int upexp = 0;  ///< experience needed for the next level
  int attr = 0;
  int val = 0;
};

/// A mecha in detail.
struct DefCoastMechaInfo : Attributes {
  int count = 0;  ///< reveals so far; the next costs `dia` times this
  int dia = 0;
  int lvup = 0;  ///< a part gains only below this level
  int uid = 0;   ///< who controls it
  std::string uname;
  int mid = 0;
  std::string name;
  int lv = 0;
  int exp = 0;
  int upexp = 0;  ///< experience needed for the next level
  int wid = 0;    ///< its weapon
  int cid = 0;    ///< its figure
  int durable = 0;
  std::vector<int> skills;             ///< six slots
  std::vector<DefCoastMechaEqu> equs;  ///< "pskill"
};
