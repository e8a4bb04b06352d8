#pragma once

/// The league's defence of the coast.
struct CoastRequests {
  static void sendDefCoastGetInfo();
  static void sendDefCoastLeaInfo();
  static void sendDefCoastGetReward();
  static void sendDefCoastBatReport();

  // Teams
  static void sendDefCoastUserTeam(int team);
  static void sendDefCoastUserInfo(int team, int uid);
  static void sendDefCoastJoin(int team, int pos);
  static void sendDefCoastMove(int team, int uid, bool toLeft);
  static void sendDefCoastUpdate(int team);
  static void sendDefCoastMonTeam(int team);
  static void sendDefCoastSeeMon(int team);
  static void sendDefCoastMonInfo(int monsterId);

  // Mechas
  static void sendDefCoastMechaList();
  static void sendDefCoastBuyMecha(int id);
  static void sendDefCoastLeaMechaList();
  static void sendDefCoastMechaInfo(int mechaId);
  static void sendDefCoastControl(int mechaId);
  static void sendDefCoastRelease(int mechaId);
  static void sendDefCoastUpgradeInfo(int mechaId, int partId);
  static void sendDefCoastUpgradeSkill(int mechaId, int partId);
  static void sendDefCoastReveal(int mechaId, int partId);
  static void sendDefCoastRepairInfo();
  static void sendDefCoastRepair(int mechaId);
  static void sendDefCoastInitTrain();
  static void sendDefCoastTrain(int mechaId, int type);
};
