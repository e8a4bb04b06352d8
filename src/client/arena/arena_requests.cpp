/*
 * Sends the commands of both arenas: first those of the honour arena, whose names contain "New",
 * then those of the old one. Some honour arena requests rely on the model for what the caller does
 * not pass, namely the group of opponents and the record of the last fight. The old arena's
 * actions also report an event through Middle before they are sent.
 */
#include "client/arena/arena_requests.h"

#include "client/arena/arena.h"
#include "client/arena/arena_new.h"
#include "client/client.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/competition.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/constants/player_vars.h"

void ArenaRequests::sendArenaNewInit() { send(cmd::arena1Init); }
void ArenaRequests::sendArenaNewOpponent(int type) {
  // Remembered so that a refresh, which takes no argument, asks for the same group again.
  model().arenaNew.opponentType = type;
  send(cmd::arena1GetOpp, {{key::type, type}});
}
void ArenaRequests::sendArenaNewRefreshOpponent() {
  // Before any group has been asked for this is 1, the field's default.
  send(cmd::arena1Refresh, {{key::type, model().arenaNew.opponentType}});
}
void ArenaRequests::sendArenaNewAddBattle() { send(cmd::arena1AddBat); }
void ArenaRequests::sendArenaNewGetHonour(int uid) { send(cmd::arena1GetHon, {{key::uid, uid}}); }

void ArenaRequests::sendArenaNewChallenge(int uid, int type) {
  send(cmd::arena1Challenge, {{key::uid, uid}, {key::type, type}});
}

void ArenaRequests::sendArenaNewBattleMsg(std::string_view message) {
  // The message goes to the fight in lastRecordId, so that must already hold the right fight when
  // this is called. sendArenaNewBattleShame depends on it in the same way.
  send(cmd::arena1Msg, {{key::recId, model().arenaNew.lastRecordId}, {key::msg, message}});
}

void ArenaRequests::sendArenaNewBattleShame() { send(cmd::arena1Shame, {{key::recId, model().arenaNew.lastRecordId}}); }

void ArenaRequests::sendArenaNewBuff() { send(cmd::arena1InitBuff); }
void ArenaRequests::sendArenaNewAddBuff(int type) { send(cmd::arena1AddBuff, {{key::type, type}}); }
void ArenaRequests::sendArenaNewClearBuff() { send(cmd::arena1ClearBuff); }

void ArenaRequests::sendArenaNewSlogan(std::string_view slogan) { send(cmd::arena1Slogan, {{key::slogan, slogan}}); }

void ArenaRequests::sendArenaNewBattleRecord() { send(cmd::arena1InitBat); }
void ArenaRequests::sendArenaNewRevenge(int recordId) { send(cmd::arena1Revenge, {{key::recId, recordId}}); }
void ArenaRequests::sendArenaNewGetMsg(int recordId) { send(cmd::arena1GetMsg, {{key::recId, recordId}}); }
void ArenaRequests::sendArenaNewHonourBox() { send(cmd::arena1InitHonBox); }
void ArenaRequests::sendArenaNewGetHonourBox(int boxId) { send(cmd::arena1RecHonBox, {{key::boxId, boxId}}); }
void ArenaRequests::sendArenaNewRankBox() { send(cmd::arena1InitRankBox); }
void ArenaRequests::sendArenaNewGetRankBox(int boxId) { send(cmd::arena1RecRankBox, {{key::boxId, boxId}}); }
void ArenaRequests::sendArenaNewGetTitle() { send(cmd::arena1GetTitle); }
void ArenaRequests::sendArenaNewWeekRank() { send(cmd::arena1WeekRank); }
void ArenaRequests::sendArenaNewAllRank() { send(cmd::arena1AllRank); }
// From here on the requests concern the old arena, whose state is ArenaInfo and not ArenaNewInfo.
void ArenaRequests::sendArenaGetInfo() { send(cmd::arenaGetInfo); }

void ArenaRequests::sendArenaChallenge(int uid) {
  Middle::setFlurryEvent("arena_challenge", "level", model().getMyIntVar(var::level));
  send(cmd::arenaChallenge, {{key::uid, uid}});
}

void ArenaRequests::sendArenaRefresh() {
  // The count is read before the request goes out, so it leaves out the refresh now being asked
  // for: with two made so far, the third reports 2. Purchased challenges are reported likewise
  // below.
  Middle::setFlurryEvent("arena_refresh", "count", model().arena.ref);
  send(cmd::arenaRefresh);
}

void ArenaRequests::sendArenaAddBattle() {
  Middle::setFlurryEvent("arena_add_battle", "count", model().arena.add);
  send(cmd::arenaAddBat);
}

void ArenaRequests::sendArenaClearCD() {
  Middle::setFlurryEvent("arena_clear_cd");
  send(cmd::arenaClearCd);
}

void ArenaRequests::sendArenaRevenge(int uid, int recordTime) {
  Middle::setFlurryEvent("arena_revenge");
  // An ArenaRecord has no id of its own, so the opponent and the time of the fight are sent
  // together; the honour arena's revenge sends a record id instead.
  send(cmd::arenaRevenge, {{key::uid, uid}, {key::time, recordTime}});
}
