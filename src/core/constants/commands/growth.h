/*
 * Names the commands that build up a character: skills, souls, stars, pets, coats, totems,
 * transformation, training, the mercenary team and the treasure dig. The headings speak of the
 * feature and the texts of the module, and the two often differ: souls are "exp", totems "wizard"
 * and transformation "phan". To follow a feature through the program, search for the module or the
 * constant, not for the word in the heading. Pets are split over two modules, "pet" and "pet1",
 * which have to be handled separately.
 */
#pragma once

#include <string_view>

namespace cmd {

// Skills
inline constexpr std::string_view skillEquip = "skill.equip";
// The action equip is the tail of unequip, so a test with ends_with("equip") would treat taking a
// skill off as putting it on.
inline constexpr std::string_view skillUnequip = "skill.unequip";
inline constexpr std::string_view skillGetInfo = "skill.getinfo";
inline constexpr std::string_view skillReset = "skill.reset";

// Souls
inline constexpr std::string_view expGetBag = "exp.getbag";
inline constexpr std::string_view expGetStorage = "exp.getstorage";
inline constexpr std::string_view expDoOnce = "exp.doonce";
inline constexpr std::string_view expEquip = "exp.equip";
inline constexpr std::string_view expUnequip = "exp.unequip";
inline constexpr std::string_view expCraft = "exp.craft";
// The single and the bulk form differ by the ending all: craft and craftall, pick and pickall,
// sell and sellall. A prefix test for "exp.sell" would also accept "exp.sellall", so a check meant
// for one soul has to use equality.
inline constexpr std::string_view expCraftAll = "exp.craftall";
inline constexpr std::string_view expPick = "exp.pick";
inline constexpr std::string_view expSell = "exp.sell";
inline constexpr std::string_view expDoAll = "exp.doall";
inline constexpr std::string_view expPickAll = "exp.pickall";
inline constexpr std::string_view expSellAll = "exp.sellall";
inline constexpr std::string_view expSummon = "exp.summon";
inline constexpr std::string_view expExchange = "exp.exchange";
// This begins with the full text of expExchange. Where commands are tried in turn by prefix, the
// shorter one would win if it came first.
inline constexpr std::string_view expExchangeInfo = "exp.exchangeinfo";
inline constexpr std::string_view expGetPara = "exp.getpara";
inline constexpr std::string_view expAddBag = "exp.addbag";
inline constexpr std::string_view expLock = "exp.lock";
inline constexpr std::string_view expSort = "exp.sort";
inline constexpr std::string_view expRepeat = "exp.repeat";
// Two words of this module meet here: the text starts with "exp.repeat" and ends in "craft", yet
// it equals neither expRepeat nor expCraft.
inline constexpr std::string_view expRepeatCraft = "exp.repeatcraft";

// Stars
inline constexpr std::string_view starInit = "star.init";
inline constexpr std::string_view starAdd = "star.add";
inline constexpr std::string_view starInitRec = "star.initrec";
inline constexpr std::string_view starGetHp = "star.gethp";
inline constexpr std::string_view starRecDust = "star.recdust";

// The pet farm
inline constexpr std::string_view petGetFarm = "pet.getfarm";
inline constexpr std::string_view petBuyLand = "pet.buyland";
inline constexpr std::string_view petRefSk = "pet.refsk";
// locksk is contained in unlocksk, so the pair can be told apart by equality but not by a search
// for the shorter word.
inline constexpr std::string_view petLockSk = "pet.locksk";
inline constexpr std::string_view petUnlockSk = "pet.unlocksk";
inline constexpr std::string_view petFeed = "pet.feed";
inline constexpr std::string_view petUpLand = "pet.upland";
inline constexpr std::string_view petRefFood = "pet.reffood";
inline constexpr std::string_view petCallFood = "pet.callfood";
inline constexpr std::string_view petLearnSk = "pet.learnsk";
inline constexpr std::string_view petClearCd = "pet.clearcd";

// Pet evolution
inline constexpr std::string_view pet1Evolve = "pet1.evolve";
// The evolution commands for skills carry evo in the action: "pet1.evolocksk" against
// "pet.locksk". Changing only the module would give "pet1.locksk", which isn't defined, so module
// and action have to change together.
inline constexpr std::string_view pet1EvoRefSk = "pet1.evorefsk";
inline constexpr std::string_view pet1EvoLockSk = "pet1.evolocksk";
inline constexpr std::string_view pet1EvoUnlockSk = "pet1.evounlocksk";
inline constexpr std::string_view pet1ClearAllCd = "pet1.clearallcd";
inline constexpr std::string_view pet1Upgrade = "pet1.upgrade";

// Coat evolution
inline constexpr std::string_view coatEvolve = "coat.evolve";
inline constexpr std::string_view coatUpgrade = "coat.upgrade";
inline constexpr std::string_view coatReset = "coat.reset";
// evolve, upgrade, evolocksk and evounlocksk are spelt alike under "pet1" and "coat". Here
// swapping the module does give a defined command, one for the other feature.
inline constexpr std::string_view coatEvoLockSk = "coat.evolocksk";
inline constexpr std::string_view coatEvoUnlockSk = "coat.evounlocksk";
inline constexpr std::string_view coatActivate = "coat.activate";
inline constexpr std::string_view coatAttrSave = "coat.attrsave";
inline constexpr std::string_view coatAttrCancel = "coat.attrcancel";

// Totems
inline constexpr std::string_view wizardGetInfo = "wizard.getinfo";
inline constexpr std::string_view wizardAddExp = "wizard.addexp";
inline constexpr std::string_view wizardUpgrade = "wizard.upgrade";
inline constexpr std::string_view wizardReward = "wizard.reward";
inline constexpr std::string_view wizardSkillInfo = "wizard.skillinfo";
inline constexpr std::string_view wizardUpSkill = "wizard.upskill";
inline constexpr std::string_view wizardEquSkill = "wizard.equskill";
inline constexpr std::string_view wizardUnequSkill = "wizard.unequskill";
inline constexpr std::string_view wizardUserInfo = "wizard.userinfo";

// Transformation
inline constexpr std::string_view phanGetList = "phan.getlist";
inline constexpr std::string_view phanInit = "phan.init";
inline constexpr std::string_view phanGetInfo = "phan.getinfo";
inline constexpr std::string_view phanCreate = "phan.create";
inline constexpr std::string_view phanCancel = "phan.cancel";
inline constexpr std::string_view phanAttr = "phan.attr";
// The action of phanAttr is the tail of this one; the get in front is what separates the two
// texts.
inline constexpr std::string_view phanGetAttr = "phan.getattr";

// The training room
inline constexpr std::string_view traRoom = "tra.room";
inline constexpr std::string_view traSeat = "tra.seat";
inline constexpr std::string_view traSpecial = "tra.special";
inline constexpr std::string_view traNormal = "tra.normal";
inline constexpr std::string_view traStop = "tra.stop";
inline constexpr std::string_view traFight = "tra.fight";
inline constexpr std::string_view traProtect = "tra.protect";
inline constexpr std::string_view traGetTuneNum = "tra.gettunenum";

// The mercenary team
inline constexpr std::string_view teamChange = "team.change";
inline constexpr std::string_view teamSysInfo = "team.sysinfo";
// The actions sysinfo, sysexchange, syshire and sysfire also exist under "bud". The sys in them is
// part of the action: the module is "team", so a handler for the "sys" module doesn't receive
// them.
inline constexpr std::string_view teamSysExchange = "team.sysexchange";
inline constexpr std::string_view teamSysHire = "team.syshire";
inline constexpr std::string_view teamSysFire = "team.sysfire";
inline constexpr std::string_view teamUserInfo = "team.userinfo";
inline constexpr std::string_view teamUserExchange = "team.userexchange";
inline constexpr std::string_view teamSkillInfo = "team.skillinfo";
// The name alone doesn't show where the point falls. teamEquipSkill is "team.equipskill", but
// teamTourBet is "teamtour.bet"; take the module from the text, never from the first word of the
// name.
inline constexpr std::string_view teamEquipSkill = "team.equipskill";
inline constexpr std::string_view teamUnequipSkill = "team.unequipskill";
inline constexpr std::string_view teamBuddyFight = "team.buddyfight";

// The treasure dig
inline constexpr std::string_view lotGetInfo = "lot.getinfo";
// The module has three letters, so the point is at index 3 and the action shake starts at index 4.
inline constexpr std::string_view lotShake = "lot.shake";
inline constexpr std::string_view lotChange = "lot.change";
inline constexpr std::string_view lotConfirm = "lot.confirm";

}  // namespace cmd
