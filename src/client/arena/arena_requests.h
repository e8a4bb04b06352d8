#pragma once

#include <string_view>

/// Both arenas.
namespace ArenaRequests {
// The honour arena
void sendArenaNewInit();
void sendArenaNewOpponent(int type);
/// For the group of opponents that is chosen.
void sendArenaNewRefreshOpponent();
void sendArenaNewAddBattle();
void sendArenaNewGetHonour(int uid);
void sendArenaNewChallenge(int uid, int type);
/// Leaves what the player wrote to the opponent on the fight just fought.
void sendArenaNewBattleMsg(std::string_view message);
/// Shames the loser of the fight just fought.
void sendArenaNewBattleShame();
void sendArenaNewBuff();
void sendArenaNewAddBuff(int type);
void sendArenaNewClearBuff();
void sendArenaNewSlogan(std::string_view slogan);
void sendArenaNewBattleRecord();
void sendArenaNewRevenge(int recordId);
void sendArenaNewGetMsg(int recordId);
void sendArenaNewHonourBox();
void sendArenaNewGetHonourBox(int boxId);
void sendArenaNewRankBox();
void sendArenaNewGetRankBox(int boxId);
void sendArenaNewGetTitle();
void sendArenaNewWeekRank();
void sendArenaNewAllRank();

// The old arena
void sendArenaGetInfo();
void sendArenaChallenge(int uid);
void sendArenaRefresh();
void sendArenaAddBattle();
void sendArenaClearCD();
void sendArenaRevenge(int uid, int recordTime);
}  // namespace ArenaRequests
