#pragma once

#include <string>

#include "client/model_state.h"

/// Somebody whose figure stands on the home screen. User id 0 is nobody.
struct Champion {
  int uid = 0;
  std::string name;
  int icon = 0;
};

/// What the server has switched on, from "sys.getbuff". Every switch bears the name of its key.
struct SystemBuff : ModelState {
  // Bonuses that are running.
  bool shop = false;
  bool iap = false;
  bool exp = false;
  bool repu = false;  ///< double reputation
  bool room = false;
  bool ym = false;
  bool card = false;

  // Events that are under way.
  bool riskboost = false;
  bool tourstart = false;
  bool serverjoin = false;
  bool servertour = false;
  bool fcharge = false;  ///< the first purchase is still to be made
  bool recdust = false;  ///< a star achievement waits to be collected
  bool mc = false;       ///< the player holds the greater month card, which helps at the doors
  int actfb = 0;         ///< the number of stages of a carnival round, by which its progress goes round; -1 for none

  // Features that are open.
  bool task = false;
  bool question = false;
  bool chaltour = false;
  bool turn = false;
  bool selfboost = false;
  bool act = false;
  int glylv = 0;  ///< the glyph level named in the glyph panel

  // Features of the object "client".
  bool openNewleague = false;  ///< "newlea": the guild's newer layouts and member rules
  bool openPetEvolve = false;  ///< "petevo"
  bool openGemFuse = false;    ///< "gemfuse"
  bool arena = false;          ///< the honour arena in place of the old one
  bool phan = false;           ///< transformation
  bool coast = false;
  bool skres = false;  ///< skill defiance
  bool fd = false;
  bool present = false;  ///< purchases as gifts to friends
  bool arch = false;     ///< the tomb, with amulets and glyphs
  bool auc = false;      ///< auction
  bool craft = false;    ///< synthesis with a progress bar
  bool explore = false;
  bool tour = false;  ///< rewards for tournament matches
  bool mer = false;   ///< system mercenaries
  bool team = false;
  bool door = false;
  bool manor = false;
  bool reveal = false;  ///< curios can be revealed
  bool coatevo = false;
  bool teamtour = false;
  bool tst = false;     ///< cross-server team tournament
  bool wizard = false;  ///< totems

  Champion leader;        ///< first in the ranking
  Champion champion;      ///< "cham"
  Champion teamChampion;  ///< "teamcham"
};
