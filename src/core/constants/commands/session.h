/*
 * Names the commands for the system, accounts, purchases, stored battles, the main task and
 * debugging, along with those the server pushes. The pushed ones share the module "rec" and answer
 * no request, so code that pairs each incoming message with a waiting request will find none for
 * them. With one exception, heartbeat, a constant's name follows from its text. A std::string_view
 * can't be a case label, so choosing by command takes comparisons or a lookup table.
 */
#pragma once

#include <string_view>

namespace cmd {

// The system
inline constexpr std::string_view sysFindUser = "sys.finduser";
inline constexpr std::string_view sysRandUser = "sys.randuser";
inline constexpr std::string_view sysCheckUser = "sys.checkuser";
inline constexpr std::string_view sysGetRank = "sys.getrank";
inline constexpr std::string_view sysGetNewMsg = "sys.getnewmsg";
inline constexpr std::string_view sysViewNotice = "sys.viewnotice";
inline constexpr std::string_view sysChatSub = "sys.chatsub";
inline constexpr std::string_view sysChatUnsub = "sys.chatunsub";
// pubchat and prichat occur under "sys" and again under "rec". The module gives the direction:
// "sys.pubchat" is the request and "rec.pubchat" the push, so a handler chosen by action alone
// would confuse sending with receiving.
inline constexpr std::string_view sysPubChat = "sys.pubchat";
inline constexpr std::string_view sysPriChat = "sys.prichat";
inline constexpr std::string_view sysGetChat = "sys.getchat";
inline constexpr std::string_view sysSetMsgTime = "sys.setmsgtime";
inline constexpr std::string_view sysRemoveMsg = "sys.removemsg";
inline constexpr std::string_view sysFeedback = "sys.feedback";
inline constexpr std::string_view sysGetFeedback = "sys.getfeedback";
inline constexpr std::string_view sysGetInfo = "sys.getinfo";
inline constexpr std::string_view sysInit = "sys.init";
inline constexpr std::string_view sysBuyHp = "sys.buyhp";
inline constexpr std::string_view sysExGold = "sys.exgold";
inline constexpr std::string_view sysBatchGold = "sys.batchgold";
inline constexpr std::string_view sysGiveHp = "sys.givehp";
inline constexpr std::string_view sysLoginRwd = "sys.loginrwd";
inline constexpr std::string_view sysInlineRwd = "sys.inlinerwd";
inline constexpr std::string_view sysTeach = "sys.teach";
inline constexpr std::string_view sysRecoverHp = "sys.recoverhp";
inline constexpr std::string_view sysShowItem = "sys.showitem";
inline constexpr std::string_view sysCheckItem = "sys.checkitem";
inline constexpr std::string_view sysGetBuff = "sys.getbuff";
inline constexpr std::string_view sysEnterHome = "sys.enterhome";
inline constexpr std::string_view sysBackReward = "sys.backreward";

// Pushed by the server unasked
inline constexpr std::string_view recBudInvite = "rec.budinvite";
// Pushes about friends come under "rec" and not "bud": the point in "rec.budreply" is at index 3,
// and bud is just the start of the action. A listener for the module "bud" won't see them.
inline constexpr std::string_view recBudReply = "rec.budreply";
inline constexpr std::string_view recBudMsg = "rec.budmsg";
inline constexpr std::string_view recSysMsg = "rec.sysmsg";
inline constexpr std::string_view recPubChat = "rec.pubchat";
// Starts with the full text of recPubChat, so a prefix test would hand the list to the code for a
// single chat message.
inline constexpr std::string_view recPubChatList = "rec.pubchatlist";
inline constexpr std::string_view recPriChat = "rec.prichat";
inline constexpr std::string_view recTrainFinish = "rec.trainfinish";
// Not the same as "risk.finish". That one is a command of the risk module, while this one is
// pushed, with riskfinish as its action.
inline constexpr std::string_view recRiskFinish = "rec.riskfinish";
inline constexpr std::string_view recBudRemove = "rec.budremove";
inline constexpr std::string_view recLevelUp = "rec.levelup";
inline constexpr std::string_view recTempNotice = "rec.tempnotice";
inline constexpr std::string_view recGift = "rec.gift";
inline constexpr std::string_view recKicked = "rec.kicked";
inline constexpr std::string_view recRiskRob = "rec.riskrob";
inline constexpr std::string_view recUserChange = "rec.userchange";
inline constexpr std::string_view recUserLeave = "rec.userleave";
inline constexpr std::string_view recDelRoom = "rec.delroom";
inline constexpr std::string_view recCallUpDrew = "rec.callupdrew";
inline constexpr std::string_view recRoomChange = "rec.roomchange";
inline constexpr std::string_view recGetSumUser = "rec.getsumuser";

// Accounts
inline constexpr std::string_view accLogin = "acc.login";
// Begins with "acc.login", as accLoginPp does. A rule meant for the plain login has to compare the
// whole text or it covers the other two as well.
inline constexpr std::string_view accLogin91 = "acc.login91";
inline constexpr std::string_view accLoginPp = "acc.loginpp";
inline constexpr std::string_view accRegister = "acc.register";
inline constexpr std::string_view accEditPwd = "acc.editpwd";
inline constexpr std::string_view accGetEmail = "acc.getemail";
inline constexpr std::string_view accEmail = "acc.email";
inline constexpr std::string_view accRole = "acc.role";
inline constexpr std::string_view accChName = "acc.chname";

// Purchases
inline constexpr std::string_view iapBuy91 = "iap.buy91";
inline constexpr std::string_view iapCheck91 = "iap.check91";
// A cancel command is defined for 91 and Pp, but not for App or Android. Code that builds the text
// from an action and a suffix would produce "iap.cancelapp", which has no constant.
inline constexpr std::string_view iapCancel91 = "iap.cancel91";
inline constexpr std::string_view iapBuyPp = "iap.buypp";
inline constexpr std::string_view iapCheckPp = "iap.checkpp";
inline constexpr std::string_view iapCancelPp = "iap.cancelpp";
inline constexpr std::string_view iapCheckMissPp = "iap.checkmisspp";
// Just one letter separates "iap.buyapp" from "iap.buypp", and the check commands are as close.
// Use the constants instead of typing the text, since a slip gives another valid command and the
// compiler can't notice it.
inline constexpr std::string_view iapBuyApp = "iap.buyapp";
inline constexpr std::string_view iapCheckApp = "iap.checkapp";
inline constexpr std::string_view iapBuyAndroid = "iap.buyandroid";
inline constexpr std::string_view iapCheckAndroid = "iap.checkandroid";

// Stored battles
inline constexpr std::string_view batGetVedio = "bat.getvedio";
// Both this and batGetTour are in the module "bat", so a stored tournament battle isn't asked for
// through "tour".
inline constexpr std::string_view batGetRecord = "bat.getrecord";
inline constexpr std::string_view batGetTour = "bat.gettour";

// The main task
inline constexpr std::string_view taskInit = "task.init";
inline constexpr std::string_view taskGetInfo = "task.getinfo";
inline constexpr std::string_view taskReward = "task.reward";
inline constexpr std::string_view taskFinish = "task.finish";

// Debugging
inline constexpr std::string_view heartbeat = "test.a";
// The heartbeat's text, "test.a", is a prefix of this one. A filter that drops heartbeats with
// starts_with would drop testAddMoney too, so it has to use equality. The heartbeat also has the
// module "test", so switching that whole module off would stop it as well.
inline constexpr std::string_view testAddMoney = "test.addmoney";
inline constexpr std::string_view testChallenge = "test.challenge";
inline constexpr std::string_view testScuffle = "test.scuffle";
inline constexpr std::string_view testTour = "test.tour";
inline constexpr std::string_view testChangeLv = "test.changelv";
inline constexpr std::string_view testLeagueTour = "test.leaguetour";

}  // namespace cmd
