/*
 * Handles the replies about the coast map: its summary and reports, the teams of defenders and the
 * monsters. Handlers write into the model's coast state, and most rows then name the event that
 * tells the screens. Fighters and monsters go into the battle state's single shownHero, so each
 * one looked at replaces the last. Each coast row starts from the same defaults in withCoastCodes,
 * which the factory's rows reach through addCoastRow.
 */
#include "handlers/coast/coast_replies.h"

#include <utility>

#include "client/bag/bag.h"
#include "client/battle/battle.h"
#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/team_slot_parsers.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/modules.h"
#include "core/constants/events/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/game_time.h"
#include "core/item_ids.h"
#include "core/words.h"
#include "handlers/coast/coast_rows.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

DefCoastTeamMainInfo readTeam(const Reply& entry) {
  return {.team = entry.integer(key::team),
          .cur = entry.integer(key::cur),
          .max = entry.integer(key::max),
          .mecha = entry.integer(key::mecha)};
}

DefCoastTeamBat readTeamFight(const Reply& entry) {
  return {.team = entry.integer(key::team),
          .win = entry.flag(key::win),
          .fname = entry.text(key::fName),
          .time = entry.integer(key::time)};
}

/// What an entry leaves out keeps the value of an empty slot.
DefCoastTeamHeros readDefender(const Reply& entry) {
  DefCoastTeamHeros slot;
  entry.update(key::type, slot.type);
  entry.update(key::pos, slot.pos);
  entry.update(key::uName, slot.uname);
  entry.update(key::uid, slot.uid);
  entry.update(key::cid, slot.cid);
  entry.update(key::cuid, slot.cuid);
  return slot;
}

// The map and its reports

void dealDefCoastGetInfo(const Reply& reply) {
  DefCoastSummary& summary = model().coast.summary;
  summary.star = reply.integer(key::star);
  summary.repu = reply.integer(key::repu);
  summary.devote = reply.integer(key::devote);
  summary.bat = reply.flag(key::bat);
  summary.time.start(reply.integer(key::time));
  // The teams are replaced only when the reply sends them, while the numbers above are overwritten
  // each time.
  reply.update(key::teams, summary.teams, readTeam);
}

void dealDefCoastLeaInfo(const Reply& reply) {
  model().coast.leaInfo = {.name = reply.text(key::name),
                           .lv = reply.integer(key::lv),
                           .rank = reply.integer(key::rank),
                           .hon = reply.integer(key::hon),
                           .maxhon = reply.integer(key::maxHon),
                           .dif = reply.integer(key::dif),
                           .curdif = reply.integer(key::curDif),
                           .curwin = reply.integer(key::curWin),
                           .lastdif = reply.integer(key::lastDif),
                           .lastwin = reply.integer(key::lastWin)};
}

void dealDefCoastBatReport(const Reply& reply) {
  // The report is replaced as a whole. Its recvTime is taken from the clock on arrival and not
  // from the reply, so the two times can be used together.
  model().coast.report = {.leaname = reply.text(key::leaName),
                          .dif = reply.integer(key::dif),
                          .difup = reply.integer(key::difUp),
                          .star = reply.integer(key::star),
                          .repu = reply.integer(key::repu),
                          .hon = reply.integer(key::hon),
                          .time = reply.integer(key::time),
                          .recvTime = Utility::getCurrentTime(),
                          .bat = reply.list(key::bat, readTeamFight)};
}

/// The summary's stars, of the element that the reply names, and its reputation are claimed, to be shown as a box's.
void dealDefCoastGetReward(const Reply& reply) {
  CoastState& coast = model().coast;
  const int prop = coast.rewardProp = reply.integer(key::prop);
  // Star items lie in a row after the plain star. If lastStar were star + 5, a prop of 3 would
  // give star + 3, while 0, 6 or a negative prop would give the plain star.
  const int starItem = prop >= 1 && prop <= itemId::lastStar - itemId::star ? itemId::star + prop : itemId::star;
  // The exchange sets the summary's amounts to 0 as they are taken, so the map no longer shows
  // them as waiting.
  model().bag.openedBoxItems = {{.id = starItem, .num = std::exchange(coast.summary.star, 0)},
                                {.id = itemId::reputation, .num = std::exchange(coast.summary.repu, 0)}};
}

// The defenders

/// The team on show is out of date, so the warning's button asks for it again. Only while the map is open.
bool warnOfStaleTeam(std::string_view wordKey) {
  if (!coastMap::isOpen()) return false;
  Utility::showWarningCallFunWithKey(wordKey, Callback::unowned(&coastMap::refreshUserTeam));
  return true;
}

// The result is ignored on purpose of the row: with the map closed, this refusal shows nothing.
void warnOfTakenPlace() { warnOfStaleTeam("defcoast_unable_join"); }

void warnOfMissingDefender(const Refusal& refusal) {
  // When the map is closed there is no team to ask for again, so the general warning for the code
  // is shown instead.
  if (!warnOfStaleTeam("defcoast_not_exit_userinfo")) showCommonWarning(refusal.code);
}

void dealDefCoastUserTeam(const Reply& reply) { model().coast.userTeam = reply.list(key::teams, readDefender); }

// Uses the same slot format as dealDefCoastUserTeam but keeps the list apart, so joining does not
// overwrite the team that was being viewed.
void dealDefCoastUserJoin(const Reply& reply) { model().coast.joinTeam = reply.list(key::teams, readDefender); }

/// Without a fighter there is no event: it would open the pop-up on whoever was looked at before.
void dealDefCoastUserInfo(const Reply& reply) {
  if (const Reply hero = reply.object(key::hero)) {
    model().battle.shownHero = getBattleHeroFromObj(hero, HeroKind::Player);
    fire(event::defCoastUserInfo);
  } else {
    warnOfStaleTeam("defcoast_not_exit_userinfo");
  }
}

// The monsters

void dealDefCoastMonTeam(const Reply& reply) {
  // Both the monster team row and the see monster row use this handler, so either reply replaces
  // the price and the slots.
  model().coast.monsterDia = reply.integer(key::dia);
  model().coast.monsterTeam = reply.list(key::teams, getMonsterSlotFromObj);
}

void dealDefCoastMonInfo(const Reply& reply) {
  BattleHero& monster = model().battle.shownHero;
  monster = getBattleHeroFromObj(reply.object(key::monster), HeroKind::NamedMonster);
  // Has to follow the assignment above, which replaces the whole fighter. The monster is then
  // shown without a pet, whatever the parser put there.
  monster.iPetId = 0;
  monster.iPetType = -1;
}

// The defaults for coast rows: a reply without a code counts as success, and code 5 has one
// wording. The same route is returned, so that callers can go on chaining.
ReplyRoute& withCoastCodes(ReplyRoute& route) { return route.succeedsWithoutCode().warns({{5, "league_not_member2"}}); }

}  // namespace
}  // namespace NetPort

ReplyRoute& addCoastRow(ReplyTable& table, std::string_view command) {
  return NetPort::withCoastCodes(table.add(command));
}

void warnOfLowDevotion() {
  // The figure in the text is the devotion from the last map summary, so it is only as recent as
  // that reply.
  Utility::showWarning(word("warningWord.plist", "defcoast_need_eng_con", model().coast.summary.devote));
}

void addCoastReplies(ReplyTable& table) {
  using namespace NetPort;
  constexpr ReplyRoute::Wording battleRunning{11, "defcoast_fighting"};
  const auto add = [&](std::string_view command) -> ReplyRoute& { return addCoastRow(table, command); };

  add(cmd::coastGetInfo).then(dealDefCoastGetInfo).fires(event::defCoastGetInfo);
  add(cmd::coastLeaInfo).then(dealDefCoastLeaInfo).fires(event::defCoastLeaInfo).warns({battleRunning});
  add(cmd::coastBatRecord).then(dealDefCoastBatReport).fires(event::defCoastBatReport);
  add(cmd::coastRecReward).then(dealDefCoastGetReward).fires(event::defCoastGetReward);

  add(cmd::coastUserTeam).then(dealDefCoastUserTeam).fires(event::defCoastUserTeam).warns({battleRunning});
  // Has no event here, because the handler fires it itself and only when a fighter came.
  add(cmd::coastUserInfo).then(dealDefCoastUserInfo);
  add(cmd::coastJoin)
      .then(dealDefCoastUserJoin)
      .fires(event::defCoastJoin)
      .warns({battleRunning})
      .onCode(8, warnOfTakenPlace);
  // This row has no handler, only an event on success. Code 10 passes on the refusal, whose code
  // the fallback warning needs.
  add(cmd::coastUpdate).fires(event::defCoastUpdate).onCode(10, warnOfMissingDefender);
  add(cmd::coastMove).fires(event::defCoastMove);

  add(cmd::coastMonsterTeam).then(dealDefCoastMonTeam).fires(event::defCoastMonsterTeam).warns({battleRunning});
  add(cmd::coastMonsterInfo).then(dealDefCoastMonInfo).fires(event::defCoastMonsterInfo);
  // Has the same handler as the monster team row but an event of its own, so screens can tell the
  // two apart. Code 27 warns of low devotion.
  add(cmd::coastSeeMonster)
      .then(dealDefCoastMonTeam)
      .fires(event::defCoastSeeMonster)
      .warns({{26, "defcoast_had_see_mon"}})
      .onCode(27, warnOfLowDevotion);

  addCoastFactoryReplies(table);
  // Covers the coast commands that have no row of their own, with the same defaults. It stays
  // last, after the map's and the factory's rows are in the table.
  withCoastCodes(table.addRestOf(cmdModule::coast));
}
