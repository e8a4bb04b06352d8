#pragma once

#include <string>
#include <vector>

#include "client/model_state.h"

/// An opponent in the challenge tournament. Only one of type 1 has an id, a name, an icon and a rank.
struct Top16User {
  int id = 0;
  std::string name;
  int icon = 0;
  int type = 0;
  int rank = 0;
  int index = 0;  ///< by which the server knows the opponent
  int winrate = 0;
  int wincnt = 0, totalcnt = 0;
  bool win = false;
};

struct ChalTop16Info {
  std::vector<Top16User> users;
  int passCount = 0;  ///< "passcnt"
  int surplus = 0;    ///< attempts left
  int beatCount = 0;  ///< "beatcnt", or the wins that the next box takes, whichever came last
  bool boxReady = false;
  bool hasNext = false;
  bool hasReward = false;
  int rewardGold = 0, rewardRepu = 0;    ///< what waits to be claimed
  int claimedGold = 0, claimedRepu = 0;  ///< what the last claim gave
};

struct ChalTop16User {
  std::string name;
  int level = 0;
  int icon = 0;
  int rank = 0;
  int score = 0;
  int wincnt = 0;
};

struct ChalTop16Rank {
  std::vector<ChalTop16User> scores;
  int winCount = 0, score = 0;  ///< the player's own
};

struct Buff {
  int type = 0;
  int cnt = 0;
  bool isNew = false;  ///< the last reply brought it
};

struct ChalTop16Box {
  int id = 0;
  int type = 0;  ///< its place, from 1, in the table of wins
  int rec = 0;   ///< 1 still ahead, 2 ready
};

struct ChaltourState : ModelState {
  ChalTop16Info chalTop16Info;
  ChalTop16Rank chalTop16Rank;
  std::vector<Buff> chalTourBuffs;
  bool buffsFull = false;  ///< every buff is bought up to its limit
  std::vector<ChalTop16Box> boxes;
};
