/*
 * Declares the bus events of the arenas, the tournament and the slaves. Nearly all are bare
 * signals to redraw or reread. Three tournament events carry an int instead, for a bet, a match or
 * a tournament type. The compiler sees the same type in all three, so it cannot notice when one
 * kind of number is sent in place of another.
 */
#pragma once

#include "core/event.h"

namespace event {

// The arenas
inline constexpr Event<> refreshArenaInfo{"refresh_arenainfo"};
inline constexpr Event<> refreshNewArenaAddChallenge{"refresh_new_arenaAddChallenge"};
// Separate from refreshArenaInfo: a screen of the new arena that listens for "refresh_arenainfo"
// does not hear this one.
inline constexpr Event<> refreshNewArenaInfo{"refresh_new_arenainfo"};
inline constexpr Event<> refreshNewArenaOppInfo{"refresh_new_arenaOppInfo"};
inline constexpr Event<> refreshNewRefreshOpp{"refresh_new_refreshOpp"};
inline constexpr Event<> refreshNewGetTitle{"refresh_new_getTitle"};
// The rank box has two events, this one and the one with "get" in its name, and so has the honour
// box below.
inline constexpr Event<> newArenaRankBox{"new_arena_rankBox"};
inline constexpr Event<> newArenaGetRankBox{"new_arena_getRankBox"};
inline constexpr Event<> newArenaHonourBox{"new_arena_honourBox"};
inline constexpr Event<> newArenaGetHonourBox{"new_arena_getHonourBox"};
inline constexpr Event<> newArenaBattleRecord{"new_arena_battleRecord"};
inline constexpr Event<> newArenaGetMsg{"new_arena_getMsg"};
inline constexpr Event<> eventKeyNewArenaSlogan{"event_key_new_arena_slogan"};
inline constexpr Event<> eventKeyNewArenaInitBuff{"event_key_new_arena_initbuff"};
inline constexpr Event<> eventKeyNewArenaAddBuff{"event_key_new_arena_addbuff"};
inline constexpr Event<> eventKeyNewArenaRanks{"event_key_new_arena_ranks"};
inline constexpr Event<> eventKeyNewArenaClearBuff{"event_key_new_arena_clearbuff"};
inline constexpr Event<> eventKeyNewArenaGetHouour{"event_key_new_arena_gethouour"};

// The tournament
inline constexpr Event<> refreshTourInfo{"refresh_tourinfo"};
inline constexpr Event<> refreshTourTable{"refresh_tourtable"};
inline constexpr Event<> refreshTourTBetSussess{"refresh_tourtbet_sussess"};
// Says only that the bets changed, while refreshTourMyBetReward names the one bet that was paid.
inline constexpr Event<> refreshTourMyBet{"refresh_tourmybet"};
/// The bet whose prize was taken.
inline constexpr Event<int> refreshTourMyBetReward{"refresh_tourmybet_reward"};
inline constexpr Event<> refreshTourMyRace{"refresh_tourmyrace"};
/// The match whose reward was taken.
inline constexpr Event<int> refreshTourReward{"refresh_tourreward"};
inline constexpr Event<> refreshTourEnter{"refresh_tour_enter"};
inline constexpr Event<> refreshTourCheckAtts{"refresh_tour_check_atts"};
inline constexpr Event<int> tourSelectType{"tour_select_type"};  ///< the tournament type chosen
inline constexpr Event<> refreshTourServer{"refresh_tour_server"};
// The error comes as an event of its own and without a code, so a listener can tell that the
// server step failed but not why.
inline constexpr Event<> refreshTourServerError{"refresh_tour_server_error"};

// Slaves
inline constexpr Event<> refreshDefeated{"refresh_defeated"};
inline constexpr Event<> refreshSlave{"refresh_slave"};
inline constexpr Event<> interactOneSlave{"interact_oneslave"};
inline constexpr Event<> interactMaster{"interact_master"};
inline constexpr Event<> buddySlave{"buddyslave"};

}  // namespace event
