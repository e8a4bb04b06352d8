/*
 * Turns the replies to the arena1 commands into changes of model().arenaNew and, for fights, of
 * the shared battleInfo. Handlers that fire an event do so last, so that listeners find the new
 * state already stored. A challenge and a revenge both pass through storeHonourFight, then add
 * what differs between them before the replay starts. Most values are copied from the reply, but a
 * bought buff is merged into the held list and the number of purchases is counted on locally.
 */
#include "handlers/arena_new_replies.h"

#include <algorithm>

#include "client/arena/arena_new.h"
#include "client/arena/arena_new_parsers.h"
#include "client/battle/battle.h"
#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/player/system_buff.h"
#include "core/checked.h"
#include "core/constants/commands/competition.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"
#include "ui/router/ids.h"

namespace NetPort {
namespace {

// Opponents

void updateArenaOppList(const Reply& reply) {
  reply.update(key::oppList, model().arenaNew.opponents, readArenaOpponent);
}

// Shared by the opening reply and the purchase of a challenge, which both carry all three values.
// A fought challenge sends only the count, so dealArenaNewChallenge sets that alone and leaves the
// price as it was.
void updateChallenges(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  arena.challengeCount = reply.integer(key::cnt);
  arena.canAddChallenge = reply.flag(key::add);
  arena.addChallengeDiamond = reply.integer(key::addDia);
}

void dealArenaNewInit(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  reply.update(key::hon, arena.titleHonour);
  arena.rank = reply.integer(key::rank);
  updateChallenges(reply);
  arena.battleCount = reply.integer(key::batCnt);
  arena.refreshDiamond = reply.integer(key::refDia);
  arena.shameDiamond = reply.integer(key::shameDia);
  arena.rankBoxHint = reply.flag(key::rankBox);
  arena.honourBoxHint = reply.flag(key::honBox);
  arena.battleRecordHint = reply.flag(key::batRec);
  reply.update(key::card1, arena.refreshCards);
  reply.update(key::card2, arena.challengeCards);
  updateArenaOppList(reply);
  fire(event::refreshNewArenaInfo);
  fire(event::addEnterHelper, HelperGroup::Arena);
}

void dealArenaNewGetOpponentInfo(const Reply& reply) {
  updateArenaOppList(reply);
  fire(event::refreshNewArenaOppInfo);
}

// Beyond the new opponents, a refresh changes its own price and cards, so these are stored before
// the event as well.
void dealArenaNewRefreshOpponent(const Reply& reply) {
  reply.update(key::card1, model().arenaNew.refreshCards);
  model().arenaNew.refreshDiamond = reply.integer(key::refDia);
  updateArenaOppList(reply);
  fire(event::refreshNewRefreshOpp);
}

void dealArenaNewAddBattle(const Reply& reply) {
  updateChallenges(reply);
  fire(event::refreshNewArenaAddChallenge);
}

// The two honour values come straight from the reply, while the repu values have fallbacks for a
// reply without them. Only the fallbacks are doubled by the repu buff: with it they are 40 for a
// win and 10 for a loss, without it 20 and 5. A value that the server sends is taken as it is, so
// doubling it here would count the buff twice.
void dealArenaNewGetHonour(const Reply& reply) {
  constexpr int usualWinRepu = 20;
  constexpr int usualLoseRepu = 5;
  const int bonusFactor = model().systemBuff.repu ? 2 : 1;
  ArenaNewInfo& arena = model().arenaNew;
  arena.winHonour = reply.integer(key::winHon);
  arena.loseHonour = reply.integer(key::loseHon);
  arena.winRepu = reply.integer(key::winRepu, usualWinRepu * bonusFactor);
  arena.loseRepu = reply.integer(key::loseRepu, usualLoseRepu * bonusFactor);
  fire(event::eventKeyNewArenaGetHouour);
}

// Fights

/// What a challenge and a revenge share. Their scene id makes the result panel offer a message to the opponent.
BattleInfo& storeHonourFight(const Reply& reply) {
  BattleInfo& battle = model().battle.battleInfo;
  // The reset has to come first: battleInfo is shared with other fights, and a later reset could
  // wipe the rewards and the scene id set below.
  battle.resetBattleInfo();
  reply.update(key::repu, battle.iRepu);
  reply.update(key::hon, battle.iHonour);
  battle.iBackSceneId = static_cast<int>(SceneId::ArenaNew);
  model().arenaNew.lastRecordId = reply.integer(key::recId);
  updateBattleInfo(reply.object(key::bat), true, HeroKind::Player);
  return battle;
}

// The opponent is looked up by uid in the held list, which gives the name for the result panel and
// takes the new status. When the uid is not in the list, the fight is still replayed, but neither
// is set.
void dealArenaNewChallenge(const Reply& reply) {
  BattleInfo& battle = storeHonourFight(reply);
  ArenaNewInfo& arena = model().arenaNew;
  arena.challengeCount = reply.integer(key::cnt);
  reply.update(key::card2, arena.challengeCards);
  if (ArenaUserBase* opponent = findBy(arena.opponents, &ArenaUserBase::uid, reply.integer(key::uid))) {
    opponent->status = reply.integer(key::status);
    battle.sEnemyName = opponent->name;
  }
  fire(event::replayBattle);
}

// A revenge has no entry to look up among the opponents, so the name comes from the first hero of
// the second list. That list must have been filled by storeHonourFight, and an empty one leaves
// the name alone.
void dealArenaNewGetRevenge(const Reply& reply) {
  BattleInfo& battle = storeHonourFight(reply);
  model().arenaNew.revengeCount = reply.integer(key::revCnt);
  if (!battle.vHeroList2.empty()) battle.sEnemyName = battle.vHeroList2.front().sName;
  // Set after storeHonourFight, whose reset could otherwise undo it.
  battle.isCanRevenge = false;
  fire(event::replayBattle);
}

// The reply names no fight, so the mark goes to whichever one battleInfo holds when it arrives.
// The same is true of dealArenaNewBattleShame.
void dealArenaNewBattleMsg() {
  model().battle.battleInfo.isMsgSent = true;
  Utility::showInfoWithKey("battle_msg_ok");
}

void dealArenaNewBattleShame() {
  model().battle.battleInfo.isShamed = true;
  Utility::showInfoWithKey("battle_shame_ok");
}

void dealArenaNewBattleRecord(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  reply.update(key::revenge, arena.revengeCosts);
  // The order is turned round only when update reports that it took a list. Without that
  // condition, a reply that left the records alone would flip the held ones.
  if (reply.update(key::bat, arena.battleRecords, readArenaBattleRecord)) std::ranges::reverse(arena.battleRecords);
  fire(event::newArenaBattleRecord);
}

// Messages are kept by record id, so those fetched earlier stay available. The event carries no
// argument; messageRecordId tells its listeners which message has just come.
void dealArenaNewGetMsg(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  arena.messageRecordId = reply.integer(key::recId);
  arena.recordMessages[arena.messageRecordId] = reply.text(key::msg);
  fire(event::newArenaGetMsg);
}

// Standing and rewards

void dealArenaNewGetTitle(const Reply& reply) {
  reply.update(key::title, model().arenaNew.titles, readArenaTitle);
  fire(event::refreshNewGetTitle);
}

void dealArenaNewSetSlogan() { Utility::showInfoWithKey("set_slogan_ok"); }

// Serves both the weekly and the overall ranking. They share myRank and ranks, so the two are not
// held side by side, and the event is left to the rows in addArenaNewReplies.
void updateArenaNewRank(const Reply& reply) {
  model().arenaNew.myRank = reply.integer(key::rank);
  reply.update(key::ranks, model().arenaNew.ranks, readArenaRank);
}

// The "rank" of this reply goes to rankBoxRank. The same key fills rank in dealArenaNewInit and
// myRank in updateArenaNewRank, and the three fields must not be mixed up.
void dealArenaNewRankBox(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  arena.lastRank = reply.integer(key::lastRank);
  arena.rankBoxReceived = reply.flag(key::rec);
  arena.rankBoxRank = reply.integer(key::rank);
  arena.rankBoxTime.start(reply.integer(key::time));
  reply.update(key::rankBox, arena.rankBoxes, readArenaRankBox);
  fire(event::newArenaRankBox);
}

void dealArenaNewInitHonourkBox(const Reply& reply) {
  model().arenaNew.honour = reply.integer(key::hon);
  reply.update(key::honBox, model().arenaNew.honourBoxes, readArenaHonourBox);
  fire(event::newArenaHonourBox);
}

/// A claim's "rec" may be a number or, as in the lists of boxes, a flag.
void announceClaimedBox(const Reply& reply) {
  // The type is tested first to pick the matching reader. An integer 1 or a true flag shows the
  // notice; 0 or false shows nothing, though the callers still fire their events.
  if (reply.holdsInteger(key::rec) ? reply.integer(key::rec) != 0 : reply.flag(key::rec)) {
    Utility::showInfoWithKey("get_ok");
  }
}

void dealArenaNewGetRankBox(const Reply& reply) {
  announceClaimedBox(reply);
  fire(event::newArenaGetRankBox);
}

void dealArenaNewGetHonourBox(const Reply& reply) {
  // Stored before the event, which does not say itself which box was claimed.
  model().arenaNew.lastHonourBoxId = reply.integer(key::boxId);
  announceClaimedBox(reply);
  fire(event::newArenaGetHonourBox);
}

// Buffs

void dealArenaNewBuff(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  reply.update(key::gold, arena.buffPrices);
  arena.buffBought = reply.integer(key::cur);
  // "max" limits how many purchases can be made, "max1" how high a buff can stack; only the first
  // is used to cap buffBought.
  arena.buffBuyMax = reply.integer(key::max);
  arena.buffStackMax = reply.integer(key::max1);
  arena.buffTime.start(reply.integer(key::time));
  reply.update(key::buffVal, arena.buffValues);
  reply.update(key::buffs, arena.buffs, readArenaBuff);
  fire(event::eventKeyNewArenaInitBuff);
}

/// A purchase can miss: it is paid for and counted, and the stacks stay as they were.
void mergeBoughtBuff(const Reply& bought) {
  constexpr int absent = -1;
  const int type = bought.integer(key::type, absent);
  const int count = bought.integer(key::cnt, absent);
  // Without both a type and a count there is nothing to merge, and no entry may be created.
  if (type == absent || count == absent) return;

  std::vector<ArenaNewBuff>& buffs = model().arenaNew.buffs;
  ArenaNewBuff* buff = findBy(buffs, &ArenaNewBuff::type, type);
  // The pointer is taken from emplace_back itself, because growing the vector can move its
  // elements.
  if (!buff) buff = &buffs.emplace_back(ArenaNewBuff{.type = type});
  // The comparison needs the old count, so it stands before the assignment. With 2 stacks held, a
  // reply of 3 marks the buff as new, while a reply of 2 leaves it unmarked and shows the notice
  // of a miss.
  buff->isNew = count != buff->cnt;
  buff->cnt = count;
  if (!buff->isNew) Utility::showInfoWithKey("arena_buff_add_error");
}

void dealArenaNewAddBuff(const Reply& reply) {
  ArenaNewInfo& arena = model().arenaNew;
  // Old marks are cleared before the merge, so that at most the buff just bought carries one;
  // clearing them afterwards would erase that mark too.
  for (ArenaNewBuff& buff : arena.buffs) buff.isNew = false;
  arena.buffTime.start(reply.integer(key::time));
  mergeBoughtBuff(reply.object(key::buff));
  // The reply's count of purchases is not read here, so one is added locally and capped: with a
  // limit of 5, 4 becomes 5 and 5 stays 5.
  arena.buffBought = std::min(safeAdd(arena.buffBought, 1), arena.buffBuyMax);
  fire(event::eventKeyNewArenaAddBuff);
}

// The reply carries nothing that is read, so the list, the count and the timer are all reset here.
// The prices and limits stay for the next purchase.
void dealArenaNewClearBuff() {
  ArenaNewInfo& arena = model().arenaNew;
  arena.buffs.clear();
  arena.buffBought = 0;
  arena.buffTime = {};
  Utility::showInfoWithKey("clear_ok");
  fire(event::eventKeyNewArenaClearBuff);
}

}  // namespace
}  // namespace NetPort

void addArenaNewReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::arena1Init, dealArenaNewInit);
  table.add(cmd::arena1GetOpp, dealArenaNewGetOpponentInfo);
  table.add(cmd::arena1Refresh, dealArenaNewRefreshOpponent);
  table.add(cmd::arena1AddBat, dealArenaNewAddBattle);
  table.add(cmd::arena1GetHon, dealArenaNewGetHonour);

  table.add(cmd::arena1Challenge, dealArenaNewChallenge);
  table.add(cmd::arena1Revenge, dealArenaNewGetRevenge);
  table.add(cmd::arena1Msg, dealArenaNewBattleMsg).warns({{23, "msg_bad_content"}});
  table.add(cmd::arena1Shame, dealArenaNewBattleShame);
  table.add(cmd::arena1InitBat, dealArenaNewBattleRecord);
  table.add(cmd::arena1GetMsg, dealArenaNewGetMsg);

  table.add(cmd::arena1GetTitle, dealArenaNewGetTitle);
  table.add(cmd::arena1Slogan, dealArenaNewSetSlogan).warns({{23, "msg_bad_content"}});
  // Both rankings use one handler and one event, so listeners can't tell from the event which was
  // asked for.
  table.add(cmd::arena1WeekRank, updateArenaNewRank).fires(event::eventKeyNewArenaRanks);
  table.add(cmd::arena1AllRank, updateArenaNewRank).fires(event::eventKeyNewArenaRanks);
  table.add(cmd::arena1InitRankBox, dealArenaNewRankBox);
  table.add(cmd::arena1InitHonBox, dealArenaNewInitHonourkBox);
  table.add(cmd::arena1RecRankBox, dealArenaNewGetRankBox).warns({{8, "use_fullbag"}});
  table.add(cmd::arena1RecHonBox, dealArenaNewGetHonourBox).warns({{8, "use_fullbag"}});

  table.add(cmd::arena1InitBuff, dealArenaNewBuff);
  table.add(cmd::arena1AddBuff, dealArenaNewAddBuff);
  table.add(cmd::arena1ClearBuff, dealArenaNewClearBuff);
}
