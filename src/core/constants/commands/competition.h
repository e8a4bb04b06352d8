/*
 * Names the commands of the two arenas, the three tournaments and the slaves. The arenas and the
 * tournaments reuse each other's action words, so the module carries the difference and has to be
 * compared whole. The constants hold no state and set no order of calls; their text and length are
 * fixed at compile time, so they can be used before main and from several threads at once.
 */
#pragma once

#include <string_view>

namespace cmd {

// The arena
inline constexpr std::string_view arenaGetInfo = "arena.getinfo";
inline constexpr std::string_view arenaClearCd = "arena.clearcd";
// The actions addbat, refresh, challenge and revenge exist under both "arena" and "arena1". A
// command built with the wrong module is still a valid text for the other arena, so the mistake
// wouldn't show as an unknown command.
inline constexpr std::string_view arenaAddBat = "arena.addbat";
inline constexpr std::string_view arenaRefresh = "arena.refresh";
inline constexpr std::string_view arenaChallenge = "arena.challenge";
inline constexpr std::string_view arenaRevenge = "arena.revenge";

// The new arena
inline constexpr std::string_view arena1Init = "arena1.init";
// The module is "arena1", six characters with the digit. A test such as starts_with("arena")
// accepts this text too; starts_with("arena.") doesn't, because the sixth character is 1 and not
// the point.
inline constexpr std::string_view arena1AddBat = "arena1.addbat";
inline constexpr std::string_view arena1GetOpp = "arena1.getopp";
inline constexpr std::string_view arena1Refresh = "arena1.refresh";
inline constexpr std::string_view arena1Challenge = "arena1.challenge";
inline constexpr std::string_view arena1Shame = "arena1.shame";
inline constexpr std::string_view arena1Msg = "arena1.msg";
inline constexpr std::string_view arena1GetTitle = "arena1.gettitle";
inline constexpr std::string_view arena1InitRankBox = "arena1.initrankbox";
inline constexpr std::string_view arena1RecRankBox = "arena1.recrankbox";
inline constexpr std::string_view arena1InitHonBox = "arena1.inithonbox";
inline constexpr std::string_view arena1RecHonBox = "arena1.rechonbox";
inline constexpr std::string_view arena1InitBat = "arena1.initbat";
inline constexpr std::string_view arena1GetMsg = "arena1.getmsg";
inline constexpr std::string_view arena1Revenge = "arena1.revenge";
inline constexpr std::string_view arena1Slogan = "arena1.slogan";
inline constexpr std::string_view arena1InitBuff = "arena1.initbuff";
inline constexpr std::string_view arena1AddBuff = "arena1.addbuff";
inline constexpr std::string_view arena1AllRank = "arena1.allrank";
inline constexpr std::string_view arena1WeekRank = "arena1.weekrank";
inline constexpr std::string_view arena1ClearBuff = "arena1.clearbuff";
inline constexpr std::string_view arena1GetHon = "arena1.gethon";

// The tournament
inline constexpr std::string_view tourGetInfo = "tour.getinfo";
// "tour.bet" is also the tail of "teamtour.bet", so find() would report it at index 4 there. Only
// a match at index 0 over the full length means this command.
inline constexpr std::string_view tourBet = "tour.bet";
inline constexpr std::string_view tourSign = "tour.sign";
inline constexpr std::string_view tourGetMyMatch = "tour.getmymatch";
inline constexpr std::string_view tourGetLast = "tour.getlast";
inline constexpr std::string_view tourGetMyBet = "tour.getmybet";
inline constexpr std::string_view tourGetPrize = "tour.getprize";
inline constexpr std::string_view tourGetSignInfo = "tour.getsigninfo";
inline constexpr std::string_view tourServer = "tour.server";
// This action and server are the two that "tour" has beyond those it shares with "teamtour".
inline constexpr std::string_view tourGetServerMatch = "tour.getservermatch";
inline constexpr std::string_view tourGetReward = "tour.getreward";

// The team tournament
inline constexpr std::string_view teamTourGetInfo = "teamtour.getinfo";
inline constexpr std::string_view teamTourBet = "teamtour.bet";
inline constexpr std::string_view teamTourSign = "teamtour.sign";
inline constexpr std::string_view teamTourGetMyMatch = "teamtour.getmymatch";
inline constexpr std::string_view teamTourGetLast = "teamtour.getlast";
inline constexpr std::string_view teamTourGetMyBet = "teamtour.getmybet";
inline constexpr std::string_view teamTourGetPrize = "teamtour.getprize";
inline constexpr std::string_view teamTourGetSignInfo = "teamtour.getsigninfo";
inline constexpr std::string_view teamTourGetReward = "teamtour.getreward";

// The cross-server team tournament
inline constexpr std::string_view serTeamTourGetInfo = "serteamtour.getinfo";
// The module is "serteamtour", with the point at index 11. Just getinfo and this action are
// defined for it, so code shared with the team tournament can't count on a bet or sign command
// here.
inline constexpr std::string_view serTeamTourGetMyMatch = "serteamtour.getmymatch";

// Slaves
inline constexpr std::string_view slaGetInfo = "sla.getinfo";
// catch is a C++ keyword and couldn't be an identifier alone; the module in front makes the name
// legal.
inline constexpr std::string_view slaCatch = "sla.catch";
inline constexpr std::string_view slaRelease = "sla.release";
inline constexpr std::string_view slaTorture = "sla.torture";
inline constexpr std::string_view slaComfort = "sla.comfort";
inline constexpr std::string_view slaBuyCage = "sla.buycage";
inline constexpr std::string_view slaGetDefeated = "sla.getdefeated";
inline constexpr std::string_view slaRescue = "sla.rescue";
inline constexpr std::string_view slaResist = "sla.resist";
inline constexpr std::string_view slaFlatter = "sla.flatter";
inline constexpr std::string_view slaRansom = "sla.ransom";
inline constexpr std::string_view slaGetFriend = "sla.getfriend";
inline constexpr std::string_view slaEscape = "sla.escape";

}  // namespace cmd
