/*
 * Declares the requests about the coast, for the league and its battle, the teams and the mechas.
 * They return nothing; what the server answers is kept in `CoastState`, to be read from there.
 */
#pragma once

/// The league's defence of the coast.
namespace CoastRequests {
void sendDefCoastGetInfo();
void sendDefCoastLeaInfo();
void sendDefCoastGetReward();
void sendDefCoastBatReport();

// Teams
void sendDefCoastUserTeam(int team);
void sendDefCoastUserInfo(int team, int uid);
void sendDefCoastJoin(int team, int pos);
void sendDefCoastMove(int team, int uid, bool toLeft);
void sendDefCoastUpdate(int team);
void sendDefCoastMonTeam(int team);
void sendDefCoastSeeMon(int team);
void sendDefCoastMonInfo(int monsterId);

// Mechas
void sendDefCoastMechaList();
void sendDefCoastBuyMecha(int id);
void sendDefCoastLeaMechaList();
void sendDefCoastMechaInfo(int mechaId);
void sendDefCoastControl(int mechaId);
void sendDefCoastRelease(int mechaId);
// Asks for the price in honour and the part's next value, without upgrading it.
void sendDefCoastUpgradeInfo(int mechaId, int partId);
void sendDefCoastUpgradeSkill(int mechaId, int partId);
void sendDefCoastReveal(int mechaId, int partId);
void sendDefCoastRepairInfo();
void sendDefCoastRepair(int mechaId);
// Asks for the prices and gains of the three ways to train.
void sendDefCoastInitTrain();
void sendDefCoastTrain(int mechaId, int type);
}  // namespace CoastRequests
