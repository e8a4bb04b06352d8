#pragma once

#include <vector>

#include <string_view>

/// The league: its members, its facilities and its war.
namespace LeagueRequests {
// Finding and joining one
/// The ranking's page after `lastRank`; asked from the `firstRank`, the ranking is gathered anew.
inline constexpr int firstRank = 1;
void sendLeagueGetRank(int lastRank);
void sendLeagueGeWeekRank();
void sendLeagueSearch(std::string_view text);
void sendLeagueCreate(std::string_view name, std::string_view intro);
void sendLeagueApply(int leagueId);
void sendLeagueCancelApply(int leagueId);
void sendLeagueGetMyApp();

// The player's own
void sendLeagueGetInfo();
void sendLeagueGetExtInfo();
void sendLeagueGetMember();
void sendLeagueExit();
void sendLeagueDonate(int diamonds, int gold);

// Running it
void sendLeagueGetApp();
void sendLeagueDealApp(int uid, bool accepts);
void sendLeagueClearInv();
void sendLeaguePromote(int uid);
void sendLeagueDemote(int uid);
void sendLeagueFireOut(int uid);
void sendLeagueResign(int successorUid);
void sendLeagueDismiss();
void sendLeagueEditNotice(std::string_view text);
void sendLeagueEditIntro(std::string_view text);

// Facilities
void sendLeagueGetSpringInfo();
void sendLeagueSummonSpring();
void sendLeagueDrinkSpring();
void sendLeagueGetRefineList();
void sendLeagueJoinRefine();
void sendLeagueCallRefine();
void sendLeagueLottery(int egg);
void sendLeagueDrum(int type);

// The war
void sendLeagueGetTourInfo();
void sendLeagueGetLastTour();
void sendLeagueSignTour();
void sendLeagueGetEmbattle();
/// Sends the line-up as the model holds it.
/// Sets the league's fighting order, which is kept as the one known.
void sendLeagueEmbattle(std::vector<int> lineUp);
void sendLeagueGiveEmbattle(int uid);
void sendLeagueCancelEmbattle(int uid);
}  // namespace LeagueRequests
