/*
 * Names the commands of the stage map, boss rooms, trial tower, risk runs, tomb, doors, coast
 * defence and challenge tournament as compile-time text. Each value is a module, one point and an
 * action, so a command can be sorted by the part before the point and then by the part after it. A
 * constant's name is its text without the point, with capitals where words begin. The other
 * command headers reopen the same namespace, so a name has to be new across all of them: two
 * headers defining the same name can't be included together.
 */
#pragma once

#include <string_view>

namespace cmd {

// The stage map
inline constexpr std::string_view atlasFight = "atlas.fight";
// In "atlas.repfight" the point is at index 5, so substr(0, 5) gives the module "atlas" and
// substr(6) the action "repfight". All three stage actions end in "fight", so a test of the ending
// can't tell them apart; compare the whole text.
inline constexpr std::string_view atlasRepFight = "atlas.repfight";
inline constexpr std::string_view atlasActFight = "atlas.actfight";

// Team boss rooms
inline constexpr std::string_view roomCreateRoom = "room.createroom";
// The eight actions from createroom to excpos come back with the same spelling under "sr". The
// module alone tells "room.join" from "sr.join", so keep it with the action wherever a room
// command is stored or compared.
inline constexpr std::string_view roomSubscribe = "room.subscribe";
// The word subscribe is also inside unsubscribe, so a search for it with find() matches both
// commands, which do opposite things.
inline constexpr std::string_view roomUnsubscribe = "room.unsubscribe";
inline constexpr std::string_view roomLeave = "room.leave";
inline constexpr std::string_view roomJoin = "room.join";
inline constexpr std::string_view roomKick = "room.kick";
inline constexpr std::string_view roomFight = "room.fight";
inline constexpr std::string_view roomExcPos = "room.excpos";

// Cross-server boss rooms
inline constexpr std::string_view srRoomType = "sr.roomtype";
// From here to srExcPos the actions match the team rooms one for one. Each is a literal of its own
// with no shared base, so a change to a room action has to be made in both sets by hand.
inline constexpr std::string_view srCreateRoom = "sr.createroom";
inline constexpr std::string_view srSubscribe = "sr.subscribe";
inline constexpr std::string_view srUnsubscribe = "sr.unsubscribe";
inline constexpr std::string_view srLeave = "sr.leave";
inline constexpr std::string_view srJoin = "sr.join";
inline constexpr std::string_view srKick = "sr.kick";
inline constexpr std::string_view srFight = "sr.fight";
inline constexpr std::string_view srExcPos = "sr.excpos";
// From here to srFire the actions have no partner under "room", and neither has srRoomType. Code
// that serves both kinds of room by swapping the module would build texts such as "room.hire",
// which no constant holds.
inline constexpr std::string_view srGetUserInfo = "sr.getuserinfo";
inline constexpr std::string_view srUpDrew = "sr.updrew";
inline constexpr std::string_view srMerInfo = "sr.merinfo";
inline constexpr std::string_view srHire = "sr.hire";
inline constexpr std::string_view srFire = "sr.fire";

// The trial tower
inline constexpr std::string_view towerGetInfo = "tower.getinfo";
inline constexpr std::string_view towerFight = "tower.fight";
inline constexpr std::string_view towerAutoFight = "tower.autofight";
inline constexpr std::string_view towerGetReward = "tower.getreward";
inline constexpr std::string_view towerAddTimes = "tower.addtimes";
inline constexpr std::string_view towerSelFloor = "tower.selfloor";

// Risk runs
inline constexpr std::string_view riskEnter = "risk.enter";
// The action getinfo also occurs under "tower" and "coast", so it is no key by itself: in a table
// keyed by action alone these three would fall on one entry.
inline constexpr std::string_view riskGetInfo = "risk.getinfo";
inline constexpr std::string_view riskGetUsers = "risk.getusers";
inline constexpr std::string_view riskStart = "risk.start";
inline constexpr std::string_view riskBless = "risk.bless";
inline constexpr std::string_view riskExplore = "risk.explore";
inline constexpr std::string_view riskRob = "risk.rob";
inline constexpr std::string_view riskSummon = "risk.summon";
inline constexpr std::string_view riskBoost = "risk.boost";
inline constexpr std::string_view riskSpeedUp = "risk.speedup";
inline constexpr std::string_view riskFinish = "risk.finish";
inline constexpr std::string_view riskClearCd = "risk.clearcd";
// The text itself has the short form chkuser, while the system module has "sys.checkuser".
// Comparison goes letter by letter, so the two spellings can't be evened out without changing
// which command is named.
inline constexpr std::string_view riskChkUser = "risk.chkuser";
inline constexpr std::string_view riskOpenSum = "risk.opensum";
inline constexpr std::string_view riskGetSummon = "risk.getsummon";
inline constexpr std::string_view riskAddDia = "risk.adddia";

// Tomb exploration
inline constexpr std::string_view archInit = "arch.init";
inline constexpr std::string_view archList = "arch.list";
inline constexpr std::string_view archEnter = "arch.enter";
inline constexpr std::string_view archEnd = "arch.end";
// The digit is part of the action and not an argument. Cutting off trailing digits would turn this
// and archReward2 into the same "arch.reward".
inline constexpr std::string_view archReward1 = "arch.reward1";
inline constexpr std::string_view archReward2 = "arch.reward2";
inline constexpr std::string_view archMonsterList = "arch.monsterlist";
inline constexpr std::string_view archMonsterInfo = "arch.monsterinfo";
inline constexpr std::string_view archGetRescue = "arch.getrescue";
inline constexpr std::string_view archRefRescue = "arch.refrescue";
// Lower case hides where words meet: "arch.userescue" (use, rescue) starts with "arch.user" just
// as "arch.userteam" does. A prefix test for the user commands would therefore take this one too.
inline constexpr std::string_view archUseRescue = "arch.userescue";
inline constexpr std::string_view archUserTeam = "arch.userteam";
inline constexpr std::string_view archConfigTeam = "arch.configteam";
inline constexpr std::string_view archFireRescue = "arch.firerescue";
inline constexpr std::string_view archFight = "arch.fight";
inline constexpr std::string_view archGuess = "arch.guess";
inline constexpr std::string_view archGoto = "arch.goto";
inline constexpr std::string_view archRescueInfo = "arch.rescueinfo";
inline constexpr std::string_view archCheck = "arch.check";
inline constexpr std::string_view archGetShop = "arch.getshop";
inline constexpr std::string_view archBuy = "arch.buy";
inline constexpr std::string_view archExchange = "arch.exchange";
inline constexpr std::string_view archReset = "arch.reset";
inline constexpr std::string_view archGetNotice = "arch.getnotice";
inline constexpr std::string_view archGetFirst = "arch.getfirst";
inline constexpr std::string_view archGetCurioReveal = "arch.getcurioreveal";
inline constexpr std::string_view archCurioReveal = "arch.curioreveal";

// Doors
inline constexpr std::string_view doorInit = "door.init";
// Except for skip, each door action is spelt as it is under "arch", so a handler found by action
// alone could mix up the doors and the tomb.
inline constexpr std::string_view doorFight = "door.fight";
inline constexpr std::string_view doorSkip = "door.skip";
inline constexpr std::string_view doorMonsterInfo = "door.monsterinfo";
inline constexpr std::string_view doorGetShop = "door.getshop";
inline constexpr std::string_view doorBuy = "door.buy";

// Coast defence
inline constexpr std::string_view coastGetInfo = "coast.getinfo";
inline constexpr std::string_view coastLeaInfo = "coast.leainfo";
inline constexpr std::string_view coastBatRecord = "coast.batrecord";
inline constexpr std::string_view coastRecReward = "coast.recreward";
inline constexpr std::string_view coastUserTeam = "coast.userteam";
inline constexpr std::string_view coastUserInfo = "coast.userinfo";
inline constexpr std::string_view coastJoin = "coast.join";
inline constexpr std::string_view coastUpdate = "coast.update";
inline constexpr std::string_view coastMove = "coast.move";
inline constexpr std::string_view coastMonsterTeam = "coast.monsterteam";
inline constexpr std::string_view coastMonsterInfo = "coast.monsterinfo";
inline constexpr std::string_view coastSeeMonster = "coast.seemonster";
// This text ends in "mechalist", the whole action of coastMechaList, so the two must be compared
// in full and not by their endings.
inline constexpr std::string_view coastLeaMechaList = "coast.leamechalist";
inline constexpr std::string_view coastMechaInfo = "coast.mechainfo";
inline constexpr std::string_view coastControl = "coast.control";
inline constexpr std::string_view coastRelease = "coast.release";
inline constexpr std::string_view coastInitTrain = "coast.inittrain";
inline constexpr std::string_view coastTrain = "coast.train";
// The action begins with that of coastRepair. With starts_with("coast.repair") the info command
// would be taken for the repair itself; equality keeps them apart.
inline constexpr std::string_view coastRepairInfo = "coast.repairinfo";
inline constexpr std::string_view coastRepair = "coast.repair";
inline constexpr std::string_view coastReveal = "coast.reveal";
inline constexpr std::string_view coastUpgradeInfo = "coast.upgradeinfo";
inline constexpr std::string_view coastUpgradeSkill = "coast.upgradeskill";
inline constexpr std::string_view coastMechaList = "coast.mechalist";
inline constexpr std::string_view coastBuyMecha = "coast.buymecha";

// The challenge tournament
inline constexpr std::string_view chalTourGetHero = "chaltour.gethero";
inline constexpr std::string_view chalTourFight = "chaltour.fight";
inline constexpr std::string_view chalTourNext = "chaltour.next";
// The letters rec belong to the action here. The module is the first eight characters, "chaltour",
// so this isn't one of the pushed commands, whose module is "rec".
inline constexpr std::string_view chalTourRecRew = "chaltour.recrew";
inline constexpr std::string_view chalTourGetScore = "chaltour.getscore";
inline constexpr std::string_view chalTourGetBuff = "chaltour.getbuff";
inline constexpr std::string_view chalTourAddBuff = "chaltour.addbuff";
inline constexpr std::string_view chalTourGetBox = "chaltour.getbox";
inline constexpr std::string_view chalTourRecBox = "chaltour.recbox";
inline constexpr std::string_view chalTourGetHeroInfo = "chaltour.getheroinfo";

}  // namespace cmd
