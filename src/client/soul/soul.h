#pragma once

#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"

struct UserSoul {
  int type = 0;  ///< its quality, 1 to 7
  int lv = 0;
  int attr = 0;
  int val = 0;
  int exp = 0;
  int pos = 0;  ///< from 1000 in the bag, 2000 in storage, and 3000, 4000 or 5000 when worn in a set
  bool lock = false;
};

/// A soul to be had for fragments.
struct SoulExchangeInfo {
  int type = 0;
  int att = 0;
  int val = 0;
  int num = 0;  ///< fragments asked
};

struct ExploreInfo {
  int step = 0;    ///< the place reached, 0 to 4
  int summon = 0;  ///< summons used
};

enum class SoulList { Equipped = 1, Bag = 2, Storage = 3 };

struct SoulState : ModelState {
  std::vector<UserSoul> soulsEquipped;
  std::vector<UserSoul> soulBag;      ///< by position
  std::vector<UserSoul> soulStorage;  ///< found and not yet picked up
  int soulPatchCount = 0;             ///< "frag": fragments
  std::vector<SoulExchangeInfo> soulExchangeList;

  ExploreInfo exploreInfo;
  std::vector<ExploreInfo> exploreHistory;  ///< every state received since the last "exp.repeat" began
  int repeatGold = 0;                       ///< earned by the last "exp.repeatcraft"

  // The price of a bag cell, from "exp.getpara".
  int exploreParam = 0;  ///< "init"; 0 until it is known
  int exploreDiamondPrice = 0;

  /// Null for a kind that has no name.
  std::vector<UserSoul>* getSoulList(SoulList kind);
  const std::vector<UserSoul>* getSoulList(SoulList kind) const;
  Found<UserSoul> getSoulByPos(SoulList kind, int pos) const;
  /// Appends the soul, in place of one at the same position.
  void addOneSoul(SoulList kind, UserSoul soul);
  void removeOneSoul(SoulList kind, int pos);
};

/// Takes the exploration back to a step of its history, as the screen replays the souls found one at a time; answers
/// whether the history has that step.
bool replayExploreStep(int step);
