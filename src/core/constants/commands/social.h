/*
 * Names the commands for friends, the league, manors and the auction, under the modules "bud",
 * "lea", "manor" and "auc". Mercenary commands are mixed in with those for friends, since both use
 * "bud", so the module alone doesn't tell the two apart. Several actions, such as getinfo,
 * clearinv and exit, occur in more than one of these modules, and a command is identified only by
 * module and action together.
 */
#pragma once

#include <string_view>

namespace cmd {

// Friends and their mercenaries
inline constexpr std::string_view budBlock = "bud.block";
inline constexpr std::string_view budMaster = "bud.master";
inline constexpr std::string_view budInvite = "bud.invite";
// A reply has a pushed partner, "rec.budreply", and so has the invitation, in "rec.budinvite". The
// action differs as well as the module, since bud moves behind the point.
inline constexpr std::string_view budReply = "bud.reply";
inline constexpr std::string_view budSendMsg = "bud.sendmsg";
inline constexpr std::string_view budRemove = "bud.remove";
inline constexpr std::string_view budList = "bud.list";
inline constexpr std::string_view budGetMsg = "bud.getmsg";
// Begins with the text of budRemove. Matching "bud.remove" as a prefix would treat deleting a
// message as removing a friend.
inline constexpr std::string_view budRemoveMsg = "bud.removemsg";
inline constexpr std::string_view budGetApp = "bud.getapp";
inline constexpr std::string_view budFight = "bud.fight";
inline constexpr std::string_view budClearInv = "bud.clearinv";
inline constexpr std::string_view budMercenary = "bud.mercenary";
inline constexpr std::string_view budExchange = "bud.exchange";
// Three pairs of hire and fire are close in spelling: "bud.hire" and "bud.fire", "bud.syshire" and
// "bud.sysfire", and "sr.hire" and "sr.fire". Both the module and the sys in the action matter
// when picking one.
inline constexpr std::string_view budHire = "bud.hire";
inline constexpr std::string_view budFire = "bud.fire";
inline constexpr std::string_view budMerInfo = "bud.merinfo";
inline constexpr std::string_view budChange = "bud.change";
inline constexpr std::string_view budSysInfo = "bud.sysinfo";
inline constexpr std::string_view budSysExchange = "bud.sysexchange";
inline constexpr std::string_view budSysHire = "bud.syshire";
inline constexpr std::string_view budSysFire = "bud.sysfire";

// The league
inline constexpr std::string_view leaCreate = "lea.create";
inline constexpr std::string_view leaSearch = "lea.search";
inline constexpr std::string_view leaClearInv = "lea.clearinv";
inline constexpr std::string_view leaGetApp = "lea.getapp";
inline constexpr std::string_view leaApply = "lea.apply";
// apply is the tail of cancelapply, so a test of the ending would mistake a withdrawal for an
// application.
inline constexpr std::string_view leaCancelApply = "lea.cancelapply";
inline constexpr std::string_view leaEditIntro = "lea.editintro";
inline constexpr std::string_view leaEditNotice = "lea.editnotice";
inline constexpr std::string_view leaDonate = "lea.donate";
inline constexpr std::string_view leaResign = "lea.resign";
inline constexpr std::string_view leaDismiss = "lea.dismiss";
inline constexpr std::string_view leaExit = "lea.exit";
inline constexpr std::string_view leaFireOut = "lea.fireout";
inline constexpr std::string_view leaDealApp = "lea.dealapp";
inline constexpr std::string_view leaGetRank = "lea.getrank";
// "lea.getweekrank" doesn't start with "lea.getrank": week stands in the middle, so neither text
// is a prefix of the other.
inline constexpr std::string_view leaGetWeekRank = "lea.getweekrank";
inline constexpr std::string_view leaGetMember = "lea.getmember";
inline constexpr std::string_view leaGetInfo = "lea.getinfo";
inline constexpr std::string_view leaPromote = "lea.promote";
inline constexpr std::string_view leaDemote = "lea.demote";
inline constexpr std::string_view leaGetExtInfo = "lea.getextinfo";
inline constexpr std::string_view leaDrum = "lea.drum";
inline constexpr std::string_view leaGetSpringInfo = "lea.getspringinfo";
inline constexpr std::string_view leaSummonSpring = "lea.summonspring";
inline constexpr std::string_view leaDrinkSpring = "lea.drinkspring";
inline constexpr std::string_view leaLottery = "lea.lottery";
inline constexpr std::string_view leaGetRefineList = "lea.getrefinelist";
inline constexpr std::string_view leaJoinRefine = "lea.joinrefine";
inline constexpr std::string_view leaCallRefine = "lea.callrefine";
// League tournament commands stay in the module "lea", with tour at the end of the action. They
// never reach code that selects on "tour", which expects the word before the point.
inline constexpr std::string_view leaSignTour = "lea.signtour";
inline constexpr std::string_view leaGetTourInfo = "lea.gettourinfo";
inline constexpr std::string_view leaGetLastTour = "lea.getlasttour";
inline constexpr std::string_view leaGetMyApp = "lea.getmyapp";
inline constexpr std::string_view leaGetEmbattle = "lea.getembattle";
// embattle ends the actions of the get, give and cancel commands around it. Only the full text
// "lea.embattle" means this one.
inline constexpr std::string_view leaEmbattle = "lea.embattle";
inline constexpr std::string_view leaGiveEmbattle = "lea.giveembattle";
inline constexpr std::string_view leaCancelEmbattle = "lea.cancelembattle";

// Manors
inline constexpr std::string_view manorGetInfo = "manor.getinfo";
inline constexpr std::string_view manorExplore = "manor.explore";
inline constexpr std::string_view manorOccupy = "manor.occupy";
inline constexpr std::string_view manorDefend = "manor.defend";
inline constexpr std::string_view manorInspire = "manor.inspire";
inline constexpr std::string_view manorExit = "manor.exit";
inline constexpr std::string_view manorGiveUp = "manor.giveup";
inline constexpr std::string_view manorLeaInfo = "manor.leainfo";
inline constexpr std::string_view manorGetReward = "manor.getreward";
// The word is doubled on purpose of the pattern: the first manor is the module, the second begins
// the action manorinfo. Shortening the name to manorInfo would suggest the text "manor.info",
// which isn't defined.
inline constexpr std::string_view manorManorInfo = "manor.manorinfo";
inline constexpr std::string_view manorUserList = "manor.userlist";
inline constexpr std::string_view manorUserInfo = "manor.userinfo";
inline constexpr std::string_view manorMonsterInfo = "manor.monsterinfo";
// Ends in explore like manorExplore, yet the add makes it a separate command, so the two need
// separate handling.
inline constexpr std::string_view manorAddExplore = "manor.addexplore";
inline constexpr std::string_view manorClearCd = "manor.clearcd";

// The auction
inline constexpr std::string_view aucGetInfo = "auc.getinfo";
// The shortest action of this module, two letters after the point at index 3, so the whole text
// has six characters.
inline constexpr std::string_view aucUp = "auc.up";
inline constexpr std::string_view aucLastInfo = "auc.lastinfo";
inline constexpr std::string_view aucGetReward = "auc.getreward";
inline constexpr std::string_view aucExit = "auc.exit";

}  // namespace cmd
