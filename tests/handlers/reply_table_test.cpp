// The commands that the server answers, as its protocol names them. The table must hold a row of its own for each.

#include <string>
#include <string_view>
#include <vector>

#include "game/replies.h"
#include "net/reply_table.h"
#include "tests/support/game/game.h"

namespace {

// clang-format off

// The older modules, one a line, with the pushes. The accounts and purchases are the start-up's, and tested there.
constexpr std::string_view olderCommands[] = {
    "test.addmoney", "test.changelv", "test.scuffle",
    "item.shop", "item.buy", "item.buyprop", "item.sell", "item.merge", "item.count", "item.use", "item.coupon",
    "item.excoupon", "item.exrepu", "item.getgift", "item.check", "item.convlist", "item.exgift", "item.getbox",
    "item.getitem",
    "equ.shop", "equ.buy", "equ.bag", "equ.enter", "equ.enterforge", "equ.sell", "equ.exc", "equ.equip", "equ.unequip",
    "equ.unequip1", "equ.body", "equ.reinforce1", "equ.reset1", "equ.sort1", "equ.slot1", "equ.embed1", "equ.remove1",
    "equ.engrave1", "equ.clear1", "equ.bagext", "equ.buybag", "equ.craft1", "equ.craftnew", "equ.craftgem",
    "equ.convert", "equ.disen", "equ.change", "equ.gemfuse",
    "bud.invite", "bud.reply", "bud.sendmsg", "bud.block", "bud.remove", "bud.getmsg", "bud.removemsg", "bud.list",
    "bud.getapp", "bud.fight", "bud.clearinv", "bud.mercenary", "bud.exchange", "bud.hire", "bud.fire",
    "lea.create", "lea.search", "lea.clearinv", "lea.getrank", "lea.apply", "lea.cancelapply", "lea.getapp",
    "lea.dealapp", "lea.editintro", "lea.editnotice", "lea.donate", "lea.resign", "lea.dismiss", "lea.exit",
    "lea.fireout", "lea.getmember", "lea.getinfo", "lea.getextinfo", "lea.promote", "lea.demote", "lea.drum",
    "lea.lottery", "lea.getspringinfo", "lea.summonspring", "lea.drinkspring", "lea.getrefinelist", "lea.joinrefine",
    "lea.callrefine", "lea.gettourinfo", "lea.getlasttour", "lea.signtour", "lea.getmyapp", "lea.getweekrank",
    "lea.getembattle", "lea.embattle", "lea.giveembattle", "lea.cancelembattle",
    "tra.room", "tra.seat", "tra.special", "tra.stop", "tra.normal", "tra.fight", "tra.protect", "tra.gettunenum",
    "sla.catch", "sla.release", "sla.resist", "sla.torture", "sla.comfort", "sla.getinfo", "sla.buycage",
    "sla.getdefeated", "sla.rescue", "sla.flatter", "sla.ransom", "sla.escape", "sla.getfriend",
    "sys.getinfo", "sys.init", "sys.buyhp", "sys.givehp", "sys.exgold", "sys.batchgold", "sys.checkuser",
    "sys.finduser", "sys.randuser", "sys.getrank", "sys.getnewmsg", "sys.viewnotice", "sys.pubchat", "sys.prichat",
    "sys.getchat", "sys.chatsub", "sys.chatunsub", "sys.removemsg", "sys.feedback", "sys.getfeedback", "sys.loginrwd",
    "sys.inlinerwd", "sys.teach", "sys.recoverhp", "sys.checkitem", "sys.showitem", "sys.getbuff", "sys.enterhome",
    "room.createroom", "room.subscribe", "room.join", "room.kick", "room.leave", "room.fight",
    "sr.roomtype", "sr.createroom", "sr.subscribe", "sr.unsubscribe", "sr.leave", "sr.join", "sr.kick", "sr.fight",
    "sr.excpos", "sr.getuserinfo", "sr.updrew",
    "rec.budinvite", "rec.budreply", "rec.budremove", "rec.budmsg", "rec.sysmsg", "rec.pubchat", "rec.pubchatlist",
    "rec.prichat", "rec.trainfinish", "rec.riskfinish", "rec.levelup", "rec.tempnotice", "rec.gift", "rec.kicked",
    "rec.riskrob", "rec.userchange", "rec.userleave", "rec.delroom", "rec.callupdrew", "rec.roomchange",
    "rec.getsumuser",
    "bat.getvedio", "bat.getrecord", "bat.gettour",
    "skill.getinfo", "skill.reset", "skill.equip", "skill.unequip",
    "exp.doonce", "exp.getbag", "exp.getstorage", "exp.pick", "exp.sell", "exp.equip", "exp.unequip", "exp.craft",
    "exp.sellall", "exp.pickall", "exp.doall", "exp.craftall", "exp.summon", "exp.exchangeinfo", "exp.exchange",
    "exp.getpara", "exp.addbag", "exp.lock", "exp.sort", "exp.repeat", "exp.repeatcraft",
    "risk.start", "risk.getinfo", "risk.enter", "risk.getusers", "risk.explore", "risk.summon", "risk.bless",
    "risk.boost", "risk.rob", "risk.chkuser", "risk.speedup", "risk.finish", "risk.clearcd", "risk.opensum",
    "risk.getsummon",
    "lot.getinfo", "lot.shake", "lot.change", "lot.confirm",
    "pet.getfarm", "pet.buyland", "pet.upland", "pet.reffood", "pet.callfood", "pet.feed", "pet.clearcd", "pet.refsk",
    "pet.locksk", "pet.unlocksk", "pet.learnsk",
    "pet1.evolve", "pet1.evorefsk", "pet1.evolocksk", "pet1.evounlocksk", "pet1.clearallcd", "pet1.upgrade",
    "arena.getinfo", "arena.addbat", "arena.clearcd", "arena.refresh", "arena.challenge", "arena.revenge",
    "arena1.init", "arena1.addbat", "arena1.getopp", "arena1.refresh", "arena1.challenge", "arena1.shame", "arena1.msg",
    "arena1.gettitle", "arena1.initrankbox", "arena1.recrankbox", "arena1.inithonbox", "arena1.rechonbox",
    "arena1.initbat", "arena1.getmsg", "arena1.revenge", "arena1.slogan", "arena1.initbuff", "arena1.addbuff",
    "arena1.allrank", "arena1.weekrank", "arena1.clearbuff", "arena1.gethon",
    "atlas.fight", "atlas.repfight", "atlas.actfight",
    "tower.getinfo", "tower.addtimes", "tower.fight", "tower.autofight", "tower.getreward", "tower.selfloor",
    "tour.getinfo", "tour.getlast", "tour.bet", "tour.getmymatch", "tour.sign", "tour.getmybet", "tour.getprize",
    "tour.getsigninfo", "tour.server", "tour.getservermatch", "tour.getreward",
    "card.getcard", "card.draw",
    "que.getquestion", "que.answer", "que.refresh", "que.getpara",
    "chaltour.gethero", "chaltour.fight", "chaltour.next", "chaltour.recrew", "chaltour.getscore", "chaltour.getbuff",
    "chaltour.addbuff", "chaltour.getbox", "chaltour.recbox", "chaltour.getheroinfo",
    "sig.getinfo", "sig.sign", "sig.agsign", "sig.recrew",
    "turn.init", "turn.getinfo", "turn.getnotice", "turn.divine", "turn.getreward",
    "star.init", "star.add", "star.initrec", "star.gethp", "star.recdust",
    "act.getlist", "act.init1", "act.getinfo1", "act.rec1", "act.init2", "act.getinfo2", "act.rec2", "act.init3",
    "act.getinfo3", "act.rec3", "act.init4", "act.getinfo4", "act.rec4", "act.init5", "act.getinfo5", "act.rec5",
    "act.init6", "act.getinfo6", "act.rec6", "act.init7", "act.getinfo7", "act.rec7", "act.init8", "act.getinfo8",
    "act.rec8", "act.getinfo9", "act.rec9", "act.init10", "act.getinfo10", "act.rec10", "act.init11", "act.getinfo11",
    "act.exit11", "act.drop11", "act.rec11", "act.init12", "act.getinfo12", "act.exit12", "act.rec12", "act.init13",
    "act.getinfo13", "act.exit13", "act.rec13",
    "mcard.init", "mcard.getinfo", "mcard.buy", "mcard.rec",
    "task.init", "task.getinfo", "task.reward", "task.finish",
    "tree.init", "tree.getinfo", "tree.water", "tree.wish", "tree.rec",
    "daytask.getinfo", "daytask.rec",
    "arch.fight", "arch.monsterinfo", "arch.rescueinfo",
    "team.buddyfight",
};

// The newer features, whose replies the same table reads.
constexpr std::string_view newerCommands[] = {
    "arch.init", "arch.list", "arch.enter", "arch.end", "arch.reward1", "arch.reward2", "arch.monsterlist",
    "arch.getrescue", "arch.refrescue", "arch.userescue", "arch.userteam", "arch.configteam", "arch.firerescue",
    "arch.guess", "arch.goto", "arch.check", "arch.getshop", "arch.buy", "arch.exchange", "arch.reset",
    "arch.getnotice", "arch.getfirst", "arch.getcurioreveal", "arch.curioreveal",
    "amu.getbag", "amu.getequ", "amu.equip", "amu.unequip", "amu.sort", "amu.upgrade", "amu.disen", "amu.slot",
    "amu.getbag1", "amu.sort1", "amu.embed", "amu.unembed", "amu.sameglyphs", "amu.upgradeglyphs", "amu.upgradeinfo",
    "amu.buyamuletbag", "amu.buyglyphsbag", "amu.glyphsbagnum", "amu.delglyphs",
    "auc.getinfo", "auc.up", "auc.lastinfo", "auc.getreward",
    "bud.change", "bud.sysinfo", "bud.sysexchange", "bud.syshire", "bud.sysfire", "bud.merinfo",
    "sr.merinfo", "sr.hire", "sr.fire",
    "team.change", "team.sysinfo", "team.sysexchange", "team.syshire", "team.sysfire", "team.userinfo",
    "team.userexchange", "team.skillinfo", "team.equipskill", "team.unequipskill",
    "manor.getinfo", "manor.explore", "manor.occupy", "manor.defend", "manor.inspire", "manor.exit", "manor.giveup",
    "manor.leainfo", "manor.getreward", "manor.manorinfo", "manor.userlist", "manor.userinfo", "manor.monsterinfo",
    "manor.addexplore", "manor.clearcd",
    "door.init", "door.fight", "door.skip", "door.monsterinfo", "door.getshop", "door.buy",
    "teamtour.getinfo", "teamtour.getlast", "teamtour.bet", "teamtour.getmymatch", "teamtour.sign", "teamtour.getmybet",
    "teamtour.getprize", "teamtour.getsigninfo", "teamtour.getreward",
    "serteamtour.getinfo", "serteamtour.getmymatch",
    "coat.evolve", "coat.upgrade", "coat.reset", "coat.evolocksk", "coat.evounlocksk", "coat.activate", "coat.attrsave",
    "coat.attrcancel",
    "wizard.getinfo", "wizard.addexp", "wizard.upgrade", "wizard.reward", "wizard.skillinfo", "wizard.upskill",
    "wizard.equskill", "wizard.unequskill", "wizard.userinfo",
    "item.getnum",
};

// clang-format on

TEST(ReplyTable, HoldsARowForEveryCommandOfTheProtocol) {
  // The table is built here from nothing by the same addAllReplies that the sweep uses to find its
  // modules, so this check needs neither a signed-in player nor a running game. It is a plain TEST
  // for that reason. A handler group that addAllReplies does not register shows up here as a run
  // of absent commands.
  ReplyTable table;
  addAllReplies(table);
  // The names are taken once, after the table is filled, and both loops search this one list.
  // Taking them before addAllReplies would leave the list empty and fail the check for all the
  // names above.
  const std::vector<std::string> rows = table.commands();
  // The check runs one way: a name listed above must have a row, but a row that is not listed
  // passes unnoticed, so a new command has to be added to a list by hand to be covered. The sweep
  // cannot stand in for this, because it takes its commands from the table itself and has no
  // separate list to notice a lost row by. EXPECT rather than ASSERT lets the loop go on after a
  // failure, so one run reports all the absent names.
  for (const std::string_view command : olderCommands) EXPECT_THAT(rows, testing::Contains(command));
  // The split between the lists goes by command and not by module: bud.invite is in the older list
  // and bud.change in this one, and arch, sr, team and item are divided in the same way. Both are
  // searched in the same rows, so moving a name from one list to the other does not change the
  // result. Contains asks for at least one match and ignores position, so neither the order of
  // registration nor the order of the names matters.
  for (const std::string_view command : newerCommands) EXPECT_THAT(rows, testing::Contains(command));
}

}  // namespace
