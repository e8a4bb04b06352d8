/*
 * Sends the coast's requests, one command for each function, with the arguments passed on
 * unchecked under their keys. Nothing is recorded here about what was asked, so a caller that
 * wants to ask again has to remember the arguments, as `coastMap::refreshUserTeam` does with the
 * team shown last.
 */
#include "client/coast/coast_requests.h"

#include "client/request.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"

void CoastRequests::sendDefCoastGetInfo() { send(cmd::coastGetInfo); }
void CoastRequests::sendDefCoastLeaInfo() { send(cmd::coastLeaInfo); }
void CoastRequests::sendDefCoastGetReward() { send(cmd::coastRecReward); }
void CoastRequests::sendDefCoastBatReport() { send(cmd::coastBatRecord); }
void CoastRequests::sendDefCoastUserTeam(int team) { send(cmd::coastUserTeam, {{key::team, team}}); }

void CoastRequests::sendDefCoastUserInfo(int team, int uid) {
  send(cmd::coastUserInfo, {{key::team, team}, {key::uid, uid}});
}

// Joining names a place in the team, whereas moving, below, names the player.
void CoastRequests::sendDefCoastJoin(int team, int pos) { send(cmd::coastJoin, {{key::team, team}, {key::pos, pos}}); }

void CoastRequests::sendDefCoastMove(int team, int uid, bool toLeft) {
  // `left` is passed in both directions, as true or false, rather than only for a move to the
  // left.
  send(cmd::coastMove, {{key::team, team}, {key::uid, uid}, {key::left, toLeft}});
}

void CoastRequests::sendDefCoastUpdate(int team) { send(cmd::coastUpdate, {{key::team, team}}); }
void CoastRequests::sendDefCoastMonTeam(int team) { send(cmd::coastMonsterTeam, {{key::team, team}}); }
void CoastRequests::sendDefCoastSeeMon(int team) { send(cmd::coastSeeMonster, {{key::team, team}}); }
// The monster's id goes under `mid`, the key that the mecha requests use for a mecha's id; the
// command tells them apart.
void CoastRequests::sendDefCoastMonInfo(int monsterId) { send(cmd::coastMonsterInfo, {{key::mid, monsterId}}); }
void CoastRequests::sendDefCoastMechaList() { send(cmd::coastMechaList); }
// Uses `id`, as a mecha on sale is numbered by `DefCoastShopMecha::id` and has no `mid`.
void CoastRequests::sendDefCoastBuyMecha(int id) { send(cmd::coastBuyMecha, {{key::id, id}}); }
void CoastRequests::sendDefCoastLeaMechaList() { send(cmd::coastLeaMechaList); }
void CoastRequests::sendDefCoastMechaInfo(int mechaId) { send(cmd::coastMechaInfo, {{key::mid, mechaId}}); }
void CoastRequests::sendDefCoastControl(int mechaId) { send(cmd::coastControl, {{key::mid, mechaId}}); }
void CoastRequests::sendDefCoastRelease(int mechaId) { send(cmd::coastRelease, {{key::mid, mechaId}}); }

void CoastRequests::sendDefCoastUpgradeInfo(int mechaId, int partId) {
  // A part is named by two numbers, its mecha under `mid` and itself under `sid`; the upgrade and
  // the reveal below do the same.
  send(cmd::coastUpgradeInfo, {{key::mid, mechaId}, {key::sid, partId}});
}

void CoastRequests::sendDefCoastUpgradeSkill(int mechaId, int partId) {
  send(cmd::coastUpgradeSkill, {{key::mid, mechaId}, {key::sid, partId}});
}

void CoastRequests::sendDefCoastReveal(int mechaId, int partId) {
  send(cmd::coastReveal, {{key::mid, mechaId}, {key::sid, partId}});
}

// Takes no mecha: the answer compares the contribution needed with the contribution held.
void CoastRequests::sendDefCoastRepairInfo() { send(cmd::coastRepairInfo); }
void CoastRequests::sendDefCoastRepair(int mechaId) { send(cmd::coastRepair, {{key::mid, mechaId}}); }
void CoastRequests::sendDefCoastInitTrain() { send(cmd::coastInitTrain); }

void CoastRequests::sendDefCoastTrain(int mechaId, int type) {
  send(cmd::coastTrain, {{key::mid, mechaId}, {key::type, type}});
}
