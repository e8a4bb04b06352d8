/*
 * Declares the bus events of the league, its manors, friends, chat, mail and the auction. Four
 * carry a value: whether a refine was just completed, the number of chat lines, and two bools of
 * the auction. For the rest the name is the whole message, which is why refusals are split into
 * one event for each kind of move.
 */
#pragma once

#include "core/event.h"

namespace event {

// The league and its manors
inline constexpr Event<> createLeague{"create_league"};
inline constexpr Event<> exitLeague{"exit_league"};
inline constexpr Event<> refreshLeagueInfo{"refresh_leagueinfo"};
inline constexpr Event<> refreshLeagueExtInfo{"refresh_leagueextinfo"};
inline constexpr Event<> refreshLeagueMember{"refresh_leaguemember"};
inline constexpr Event<> refreshLeagueApply{"refresh_leagueapply"};
inline constexpr Event<> refreshLeagueList{"refresh_leaguelist"};
// The capital in "refresh_leagueReque" is part of the text, and a lowercase copy would not equal
// it.
inline constexpr Event<> refreshLeagueReque{"refresh_leagueReque"};
inline constexpr Event<> refreshLeagueDrum{"refresh_leaguedrum"};
inline constexpr Event<> refreshLeagueLottery{"refresh_leaguelottery"};
// Tells only that the draw failed; refreshLeagueLottery is a separate signal, so a screen that
// runs an animation must stop it on this one too.
inline constexpr Event<> leagueLotteryFail{"league_lottery_fail"};
inline constexpr Event<> refreshLeagueSpring{"refresh_leaguespring"};
/// Whether the refine has just been completed.
inline constexpr Event<bool> refreshLeagueRefine{"refresh_leaguerefine"};
inline constexpr Event<> refreshLeagueTourInfo{"refresh_leaguetourinfo"};
inline constexpr Event<> refreshLeagueTourTable{"refresh_leaguetourtable"};
inline constexpr Event<> refreshLeagueWeeklyRank{"refresh_leagueweeklyrank"};
inline constexpr Event<> refreshLeagueSearch{"refresh_leaguesearch"};
inline constexpr Event<> initLeagueEmbattle{"init_leagueEmbattle"};
inline constexpr Event<> updateLeagueEmbattle{"update_leagueEmbattle"};
inline constexpr Event<> manorGetInfo{"manor_getinfo"};
// "manor_league" is also the start of the list, reward and user list texts below, so compare whole
// names.
inline constexpr Event<> manorLeague{"manor_league"};
inline constexpr Event<> manorInspire{"manor_inspire"};
inline constexpr Event<> manorAll{"manor_all"};
inline constexpr Event<> manorLeagueList{"manor_league_list"};
inline constexpr Event<> manorLeagueGetReward{"manor_league_getreward"};
inline constexpr Event<> manorLeagueUserList{"manor_league_userlist"};
inline constexpr Event<> manorNotice{"manor_notice"};
inline constexpr Event<> manorExploreSucceed{"manor_explore_succeed"};
// Exploring ends in one of two events, this or manorExploreSucceed.
inline constexpr Event<> manorExploreFail{"manor_explore_fail"};
// A move at a manor that the server refused.
inline constexpr Event<> manorOccupyFail{"manor_occupy_fail"};
// Like its neighbours, it names the refused move but gives no reason. A handler shared by these
// events must know which one called it to say what was refused.
inline constexpr Event<> manorDefendFail{"manor_defend_fail"};
inline constexpr Event<> manorInspireFail{"manor_inspire_fail"};
inline constexpr Event<> manorExitFail{"manor_exit_fail"};
inline constexpr Event<> manorGiveUpFail{"manor_giveup_fail"};

// Friends, chat, mail and the auction
inline constexpr Event<> refreshBuddy{"refresh_buddy"};
inline constexpr Event<> refreshSearch{"refresh_search"};
inline constexpr Event<> refreshInvite{"refresh_invite"};
// Concerns messages between friends; a change to the friend list itself is refreshBuddy.
inline constexpr Event<> refreshBuddyMsg{"refresh_buddymsg"};
/// How many lines have come.
inline constexpr Event<int> refreshChat{"refresh_chat"};
/// The server has taken the line that the player wrote.
inline constexpr Event<> chatAccepted{"chat_accepted"};
inline constexpr Event<> refreshMail{"refresh_mail"};
inline constexpr Event<> newInfo{"new_info"};
inline constexpr Event<> refreshFeedback{"refresh_feedback"};
inline constexpr Event<> popNotice{"pop_notice"};
/// Whether the auction is still the one held.
inline constexpr Event<bool> auctionGetInfo{"auction_getinfo"};
/// Always true: the bid was taken.
inline constexpr Event<bool> auctionUp{"auction_up"};
// A refused bid comes only here. Since auctionUp always carries true, code that waits there for
// false would never run.
inline constexpr Event<> auctionUpFail{"auction_up_fail"};
inline constexpr Event<> auctionLastInfo{"auction_lastinfo"};
inline constexpr Event<> auctionGetReward{"auction_getreward"};

}  // namespace event
