#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"

/// An opponent in the honour arena.
struct ArenaUserBase {
  int uid = 0;
  int type = 0;  ///< the group of opponents, 1 to 3
  int icon = 0;
  std::string name;
  int lv = 0;
  int hon = 0;
  int rank = 0;
  int status = 0;  ///< how the player's challenge ended
  int wincnt = 0, totalcnt = 0;
  int titleid = 0;
  int maxhon = 0;
  std::string slogan;
};

struct ArenaTitle {
  int id = 0;
  std::string name;
  int hon = 0;                             ///< honour needed
  int hp = 0, hit = 0, exp = 0, gold = 0;  ///< its bonuses
};

/// The box for the ranks from `rank1` to `rank2`.
struct ArenaNewRankBoxInfo {
  int rank1 = 0, rank2 = 0;
  int boxid = 0;
  int nid = 0;  ///< name id
  int icon = 0;
};

struct ArenaNewHonourBox {
  int hon = 0;  ///< honour needed
  int boxid = 0;
  int nid = 0;  ///< name id
  int icon = 0;
  bool rec = false;
};

struct ArenaNewBattleRecord {
  int recid = 0;
  int type = 0;
  std::string name;
  bool win = false;
  int hon = 0;
  int time = 0;
  bool msg = false;      ///< a message was left on it
  bool revenge = false;  ///< it may be avenged
  bool revenged = false;
  int revcnt = 0;  ///< revenges tried
  int ft = 0;      ///< with `fn`, names the replay
  std::string fn;
};

struct ArenaNewBuff {
  int type = 0;
  int cnt = 0;
  bool isNew = false;  ///< the last purchase raised it
};

struct ArenaNewRank {
  int rank = 0;
  int icon = 0;
  std::string name;
  int lv = 0;
  int hon = 0;
};

/// The honour arena.
struct ArenaNewInfo : ModelState {
  // From "arena1.init".
  std::vector<int> titleHonour;  ///< "hon", also of "sys.getbuff": the honour that each title needs, ascending
  int rank = 0;
  int challengeCount = 0;        ///< "cnt": challenges left
  bool canAddChallenge = false;  ///< "add"
  int addChallengeDiamond = 0;   ///< "adddia"
  int battleCount = 0;           ///< "batcnt"
  int refreshDiamond = 0;        ///< "refdia"
  int shameDiamond = 0;          ///< "shamedia"
  bool rankBoxHint = false, honourBoxHint = false, battleRecordHint = false;
  int refreshCards = 0;    ///< "card1"
  int challengeCards = 0;  ///< "card2"
  std::vector<ArenaUserBase> opponents;
  int opponentType = 1;  ///< the group of opponents asked for last, 1 to 3, which a refresh asks for again
  std::vector<ArenaTitle> titles;

  // What the next fight would bring or cost.
  int winHonour = 0, loseHonour = 0;
  int winRepu = 0, loseRepu = 0;

  // The fight just fought.
  int lastRecordId = 0;

  // Rank boxes.
  int lastRank = 0;  ///< at the last settlement
  bool rankBoxReceived = false;
  int rankBoxRank = 0;
  Countdown rankBoxTime;  ///< until the next settlement
  std::vector<ArenaNewRankBoxInfo> rankBoxes;

  // Honour boxes.
  int honour = 0;
  std::vector<ArenaNewHonourBox> honourBoxes;
  int lastHonourBoxId = 0;  ///< the one claimed last

  // Past fights.
  std::vector<ArenaNewBattleRecord> battleRecords;
  std::vector<int> revengeCosts;  ///< by a record's `revcnt`; as long as the number of revenges allowed
  int revengeCount = 0;
  std::map<int, std::string> recordMessages;  ///< by record id
  int messageRecordId = 0;                    ///< of the message fetched last

  // Buffs.
  std::vector<ArenaNewBuff> buffs;
  std::vector<int> buffPrices;  ///< "gold"
  std::vector<int> buffValues;  ///< "buffval", by type
  int buffBought = 0;           ///< "cur"
  int buffBuyMax = 0;           ///< "max"
  int buffStackMax = 0;         ///< "max1": of one type
  Countdown buffTime;           ///< until they run out

  // The weekly or the overall ranking, whichever came last.
  std::vector<ArenaNewRank> ranks;
  int myRank = 0;
};

/// The player has opened what a mark on the arena's screen told of (its honour boxes, rank boxes or fight records):
/// the mark goes until a reply sets it again.
void markArenaNewsSeen(bool ArenaNewInfo::*mark);
