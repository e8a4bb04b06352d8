/*
 * Handles stored fights: lists of them, the replay of one, and the fighter signed up for a
 * tournament. Both kinds of list are read into the same record type and the same model list, so
 * one screen event serves both. Replaying uses the same path as a fresh fight and then marks the
 * battle as a record.
 */
#include "handlers/fights/record_replies.h"

#include "client/battle/battle.h"
#include "client/client.h"
#include "client/tour/tour.h"
#include "core/constants/commands/competition.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/competition.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

BattleRecord readPastFight(const Reply& entry) {
  // The win is derived from the score: 15 is a win, while 0 and -15 are not.
  return {.iUserId = entry.integer(key::userId2),
          .sName = entry.text(key::name2),
          .isWin = entry.integer(key::score) > 0,
          .sFname = entry.text(key::fName),
          .iScore = entry.integer(key::score),
          .iTime = entry.integer(key::time)};
}

BattleRecord readScuffle(const Reply& entry) {
  // Here the win comes as a flag of its own, so the score doesn't decide it. No time is read, and
  // iTime keeps its default.
  return {.iUserId = entry.integer(key::uid),
          .sName = entry.object(key::hero2).text(key::name),
          .isWin = entry.flag(key::win),
          .sFname = entry.text(key::fName),
          .iScore = entry.integer(key::score)};
}

void dealBattleGetVedio(const Reply& reply) {
  // Without a fight in the reply nothing is marked as a record.
  if (!replayFight(reply, fightRules::duelForNothing)) return;
  fire(event::replayBattleCheck);
  model().battle.isReplayRecord = true;
}

void dealBattleGetRecord(const Reply& reply) {
  model().battle.battleRecords = reply.list(key::list, readPastFight);
  fire(event::refreshBattleRecord);
}

// Replaces whatever list was held, including past fights from dealBattleGetRecord.
void dealScuffle(const Reply& reply) {
  model().battle.battleRecords = reply.list(key::batList, readScuffle);
  fire(event::refreshBattleRecord);
}

void dealTourGetSignInfo(const Reply& reply) {
  UserTourInfo& entry = model().tour.userTourInfo;
  entry.time = reply.integer(key::time);
  entry.signedHero = getBattleHeroFromObj(reply.object(key::hero), HeroKind::Player);
  // Read with another parser than the signed hero, so the two needn't have the same fields filled.
  entry.currentHero = getBattleSkillsFromObj(reply.object(key::self));
  fire(event::refreshTourCheckAtts);
}

}  // namespace
}  // namespace NetPort

void addRecordReplies(ReplyTable& table) {
  using namespace NetPort;
  // After a refusal typeTourStatus goes back to 0, so a replay that never started leaves no tour
  // status set.
  table.add(cmd::batGetVedio, dealBattleGetVedio)
      .succeedsWithoutCode()
      .warns({{1, "battle_getvideo_fail"}})
      .afterFailure([] { model().tour.typeTourStatus = 0; });
  table.add(cmd::batGetRecord, dealBattleGetRecord);
  table.add(cmd::batGetTour).readsNoCode();
  table.add(cmd::testScuffle, dealScuffle);
  table.add(cmd::tourGetSignInfo, dealTourGetSignInfo);
}
