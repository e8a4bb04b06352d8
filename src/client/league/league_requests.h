#pragma once

#include <string_view>

/// The league: its members, its facilities and its war.
struct LeagueRequests {
  // Finding and joining one
  static void sendLeagueGetRank(int lastRank);
  static void sendLeagueGeWeekRank();
  static void sendLeagueSearch(std::string_view text);
  static void sendLeagueCreate(std::string_view name, std::string_view intro);
  static void sendLeagueApply(int leagueId);
  static void sendLeagueCancelApply(int leagueId);
  static void sendLeagueGetMyApp();

  // The player's own
  static void sendLeagueGetInfo();
  static void sendLeagueGetExtInfo();
  static void sendLeagueGetMember();
  static void sendLeagueExit();
  static void sendLeagueDonate(int diamonds, int gold);

  // Running it
  static void sendLeagueGetApp();
  static void sendLeagueDealApp(int uid, bool accepts);
  static void sendLeagueClearInv();
  static void sendLeaguePromote(int uid);
  static void sendLeagueDemote(int uid);
  static void sendLeagueFireOut(int uid);
  static void sendLeagueResign(int successorUid);
  static void sendLeagueDismiss();
  static void sendLeagueEditNotice(std::string_view text);
  static void sendLeagueEditIntro(std::string_view text);

  // Facilities
  static void sendLeagueGetSpringInfo();
  static void sendLeagueSummonSpring();
  static void sendLeagueDrinkSpring();
  static void sendLeagueGetRefineList();
  static void sendLeagueJoinRefine();
  static void sendLeagueCallRefine();
  static void sendLeagueLottery(int egg);
  static void sendLeagueDrum(int type);

  // The war
  static void sendLeagueGetTourInfo();
  static void sendLeagueGetLastTour();
  static void sendLeagueSignTour();
  static void sendLeagueGetEmbattle();
  /// Sends the line-up as the model holds it.
  static void sendLeagueEmbattle();
  static void sendLeagueGiveEmbattle(int uid);
  static void sendLeagueCancelEmbattle(int uid);
};
