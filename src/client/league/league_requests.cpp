/*
 * Packs each league action into a command with its arguments and sends it. The functions return
 * nothing, so results have to reach the screens through the model. Two of them also change the
 * model themselves: opening the ranking empties its cache, and setting the war line-up stores it
 * at once.
 */
#include "client/league/league_requests.h"

#include "client/client.h"
#include "client/league/league.h"
#include "client/request.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"

void LeagueRequests::sendLeagueGetRank(int lastRank) {
  // The cache gathers every page since the ranking was opened, so asking for the first page
  // empties it while later pages keep it. Clearing before sending keeps old entries from mixing
  // with the new answer.
  if (lastRank == firstRank) model().league.leagueRankCache.clear();
  send(cmd::leaGetRank, {{key::lastRank, lastRank}});
}
void LeagueRequests::sendLeagueGeWeekRank() { send(cmd::leaGetWeekRank); }
void LeagueRequests::sendLeagueSearch(std::string_view text) { send(cmd::leaSearch, {{key::key, text}}); }

void LeagueRequests::sendLeagueCreate(std::string_view name, std::string_view intro) {
  send(cmd::leaCreate, {{key::name, name}, {key::intro, intro}});
}

// The list of leagues applied to, myLeagueApplications, is not touched by applying or cancelling
// here.
void LeagueRequests::sendLeagueApply(int leagueId) { send(cmd::leaApply, {{key::id, leagueId}}); }
void LeagueRequests::sendLeagueCancelApply(int leagueId) { send(cmd::leaCancelApply, {{key::id, leagueId}}); }
void LeagueRequests::sendLeagueGetMyApp() { send(cmd::leaGetMyApp); }
void LeagueRequests::sendLeagueGetInfo() { send(cmd::leaGetInfo); }
void LeagueRequests::sendLeagueGetExtInfo() { send(cmd::leaGetExtInfo); }
void LeagueRequests::sendLeagueGetMember() { send(cmd::leaGetMember); }
void LeagueRequests::sendLeagueExit() { send(cmd::leaExit); }

void LeagueRequests::sendLeagueDonate(int diamonds, int gold) {
  send(cmd::leaDonate, {{key::dia, diamonds}, {key::gold, gold}});
}

void LeagueRequests::sendLeagueGetApp() { send(cmd::leaGetApp); }

void LeagueRequests::sendLeagueDealApp(int uid, bool accepts) {
  // Accepting and refusing share one command, and the flag tells them apart.
  send(cmd::leaDealApp, {{key::uid, uid}, {key::pass, accepts}});
}

void LeagueRequests::sendLeagueClearInv() { send(cmd::leaClearInv); }
// Promotion and demotion send just the member's id; the post that results is not part of the
// request.
void LeagueRequests::sendLeaguePromote(int uid) { send(cmd::leaPromote, {{key::uid, uid}}); }
void LeagueRequests::sendLeagueDemote(int uid) { send(cmd::leaDemote, {{key::uid, uid}}); }
void LeagueRequests::sendLeagueFireOut(int uid) { send(cmd::leaFireOut, {{key::uid, uid}}); }
void LeagueRequests::sendLeagueResign(int successorUid) { send(cmd::leaResign, {{key::uid, successorUid}}); }
void LeagueRequests::sendLeagueDismiss() { send(cmd::leaDismiss); }
// Notice and introduction travel under the same key, so the command alone decides which text is
// replaced.
void LeagueRequests::sendLeagueEditNotice(std::string_view text) { send(cmd::leaEditNotice, {{key::cnt, text}}); }
void LeagueRequests::sendLeagueEditIntro(std::string_view text) { send(cmd::leaEditIntro, {{key::cnt, text}}); }
void LeagueRequests::sendLeagueGetSpringInfo() { send(cmd::leaGetSpringInfo); }
void LeagueRequests::sendLeagueSummonSpring() { send(cmd::leaSummonSpring); }
void LeagueRequests::sendLeagueDrinkSpring() { send(cmd::leaDrinkSpring); }
void LeagueRequests::sendLeagueGetRefineList() { send(cmd::leaGetRefineList); }
void LeagueRequests::sendLeagueJoinRefine() { send(cmd::leaJoinRefine); }
void LeagueRequests::sendLeagueCallRefine() { send(cmd::leaCallRefine); }
void LeagueRequests::sendLeagueLottery(int egg) { send(cmd::leaLottery, {{key::index, egg}}); }
void LeagueRequests::sendLeagueDrum(int type) { send(cmd::leaDrum, {{key::type, type}}); }
void LeagueRequests::sendLeagueGetTourInfo() { send(cmd::leaGetTourInfo); }
void LeagueRequests::sendLeagueGetLastTour() { send(cmd::leaGetLastTour); }
void LeagueRequests::sendLeagueSignTour() { send(cmd::leaSignTour); }
void LeagueRequests::sendLeagueGetEmbattle() { send(cmd::leaGetEmbattle); }

void LeagueRequests::sendLeagueEmbattle(std::vector<int> lineUp) {
  // The ids are copied into the message before the vector is moved into the model; in the reverse
  // order an empty line-up would be sent. The model takes the new list without waiting for an
  // answer, while emuid and emtime keep their old values.
  send(cmd::leaEmbattle, {{key::list, sfs::Array(lineUp.begin(), lineUp.end())}});
  model().league.leagueEmbattle.list = std::move(lineUp);
}

void LeagueRequests::sendLeagueGiveEmbattle(int uid) { send(cmd::leaGiveEmbattle, {{key::uid, uid}}); }
void LeagueRequests::sendLeagueCancelEmbattle(int uid) { send(cmd::leaCancelEmbattle, {{key::uid, uid}}); }
