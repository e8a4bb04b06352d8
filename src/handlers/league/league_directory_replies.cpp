/*
 * Fills the lists by which a player finds a league and applies to it, firing an event after each
 * change. Search results, the weekly ranking and the player's applications are replaced whole when
 * fetched. The ranking accumulates instead: the latest page stands alone in leagueRankPage and is
 * merged by rank into leagueRankCache. Applications are kept as bare league ids, so applying and
 * cancelling just add or remove one.
 */
#include <cstddef>
#include <functional>
#include <vector>

#include "client/client.h"
#include "client/league/league.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "handlers/league/league_replies.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

LeagueCache readListedLeague(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::name),
          .mname = entry.text(key::mName),
          .level = entry.integer(key::lv),
          .cur = entry.integer(key::cur),
          .max = entry.integer(key::max),
          .rank = entry.integer(key::rank),
          .intro = entry.text(key::intro)};
}

// The weekly ranking uses other keys than the listed leagues, level for lv and curMem for cur, so
// the two readers are not interchangeable. The fields not named here keep their defaults.
LeagueCache readWeeklyLeague(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::name),
          .mname = entry.text(key::mName),
          .level = entry.integer(key::level),
          .cur = entry.integer(key::curMem),
          .weekscore = entry.integer(key::weekScore)};
}

// Serves both the entries of the fetched list and the single replies to applying and cancelling,
// which carry the id under the same key.
int readLeagueId(const Reply& application) { return application.integer(key::leagueId); }

void dealLeagueGetRank(const Reply& reply) {
  LeagueState& state = model().league;
  state.leagueRankPage = reply.list(key::list, readListedLeague);
  // A page that is heard again, as after a second pull at the list's end, takes the places of its ranks: the first
  // league received of each rank. Found through a table kept beside the list and grown with it, so that a page costs
  // its own rows, however many were received before; a list cleared, as when the ranking opens again, starts it anew.
  std::vector<LeagueCache>& received = state.leagueRankCache;
  LeagueState::RankPlaces& places = state.leagueRankPlaces;
  // covered counts the rows of the list that the table has taken in. More covered rows than rows
  // in the list means that the list was emptied or shortened, so the stored indices no longer
  // hold.
  if (places.covered > received.size()) places = {};
  // Takes in rows that the table has not seen yet. try_emplace leaves an existing rank alone,
  // which keeps the index of its first league. When covered equals the size, the loop does
  // nothing.
  for (; places.covered < received.size(); ++places.covered) {
    places.first.try_emplace(received[places.covered].rank, places.covered);
  }
  for (const LeagueCache& league : state.leagueRankPage) {
    // received.size() is the index that the league will have if it is appended, so it is read
    // before push_back. With ranks 1 to 10 held at indices 0 to 9, a page with ranks 10 and 11
    // overwrites index 9 and appends rank 11 at index 10.
    const auto [place, isNew] = places.first.try_emplace(league.rank, received.size());
    if (isNew) {
      received.push_back(league);
      // Keeps covered equal to the list's size, so the next page does not walk these rows again.
      ++places.covered;
    } else {
      received[place->second] = league;
    }
  }
  fire(event::refreshLeagueList);
}

void dealLeagueSearch(const Reply& reply) {
  model().league.leagueSearchResult = reply.list(key::list, readListedLeague);
  fire(event::refreshLeagueSearch);
}

void dealLeagueGetWeekRank(const Reply& reply) {
  model().league.leagueWeekRank = reply.list(key::list, readWeeklyLeague);
  fire(event::refreshLeagueWeeklyRank);
}

void dealLeagueGetMyApp(const Reply& reply) {
  model().league.myLeagueApplications = reply.list(key::list, readLeagueId);
  fire(event::refreshLeagueReque);
}

void dealLeagueApply(const Reply& reply) {
  model().league.myLeagueApplications.push_back(readLeagueId(reply));
  fire(event::refreshLeagueReque);
}

void dealLeagueCancelApply(const Reply& reply) {
  // The elements are plain ids, so each one is its own key; hence std::identity.
  removeBy(model().league.myLeagueApplications, std::identity{}, readLeagueId(reply));
  fire(event::refreshLeagueReque);
}

}  // namespace
}  // namespace NetPort

void addLeagueDirectoryReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::leaGetRank, dealLeagueGetRank).silent();
  table.add(cmd::leaSearch, dealLeagueSearch).warns({{10, "league_search_notdata"}});
  table.add(cmd::leaGetWeekRank, dealLeagueGetWeekRank).before([] { model().league.leagueWeekRank.clear(); }).silent();

  table.add(cmd::leaGetMyApp, dealLeagueGetMyApp);
  table.add(cmd::leaApply, dealLeagueApply)
      .warns({{5, "league_apply_wrongstatus"},
              {8, "league_full"},
              {10, "league_apply_list_full"},
              {12, "league_not_exist"}});
  table.add(cmd::leaCancelApply, dealLeagueCancelApply);
  // Founding has no handler: nothing from the reply is stored here, and the event alone tells
  // listeners about it.
  table.add(cmd::leaCreate)
      .fires(event::createLeague)
      .warns({{5, "league_create_wrongstatus"},
              {7, "league_create_badparam"},
              {10, "league_create_notdata"},
              {11, "league_name_len"},
              {12, "league_intro_len"},
              {15, "role_name_exist"},
              {23, "role_bad_word"}});
}
