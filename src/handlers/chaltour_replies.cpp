/*
 * Keeps the tournament's opponents, ranking, reward boxes and buffs in the model's ChaltourState,
 * and fires a refresh event after each change. Two handlers lead to the fight code instead, to
 * show a fighter or replay a fight. The opponents' reply and the boxes' reply both write boxReady
 * and beatCount, so the one that came last decides them. Reward amounts are held from one reply to
 * the next, because claiming falls back on them.
 */
#include "handlers/chaltour_replies.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/chaltour/chaltour.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

Top16User readOpponent(const Reply& entry) {
  constexpr int playersHero = 1;

  Top16User user{.type = entry.integer(key::type),
                 .index = entry.integer(key::index),
                 .winrate = entry.integer(key::winRate),
                 .wincnt = entry.integer(key::winCnt),
                 .totalcnt = entry.integer(key::totalCnt),
                 .win = entry.flag(key::win)};
  // Only entries of type 1 have their id, name, icon and rank read. For other types these fields
  // keep the defaults of Top16User.
  if (user.type == playersHero) {
    user.id = entry.integer(key::id);
    user.name = entry.text(key::name);
    user.icon = entry.integer(key::icon);
    user.rank = entry.integer(key::rank);
  }
  return user;
}

ChalTop16User readScore(const Reply& entry) {
  return {.name = entry.text(key::name),
          .level = entry.integer(key::level),
          .icon = entry.integer(key::icon),
          .rank = entry.integer(key::rank),
          .score = entry.integer(key::score)};
}

ChalTop16Box readBox(const Reply& entry) {
  return {.id = entry.integer(key::id), .type = entry.integer(key::type), .rec = entry.integer(key::rec)};
}

// An amount that is left out keeps its held value, which dealChaltourRecRew later takes as the
// amount that was waiting.
void updateRewardAmounts(const Reply& reply) {
  reply.update(key::gold, model().chaltour.chalTop16Info.rewardGold);
  reply.update(key::repu, model().chaltour.chalTop16Info.rewardRepu);
}

void dealChaltourGetHero(const Reply& reply) {
  // The fields are set one by one, not by replacing the struct, so the reward amounts that the
  // reply leaves out and those already claimed stay.
  ChalTop16Info& info = model().chaltour.chalTop16Info;
  info.users = reply.list(key::hero, readOpponent);
  info.passCount = reply.integer(key::passCnt);
  info.surplus = reply.integer(key::surplus);
  info.beatCount = reply.integer(key::beatCnt);
  info.boxReady = reply.flag(key::box);
  info.hasNext = reply.flag(key::next);
  info.hasReward = reply.flag(key::reward);
  updateRewardAmounts(reply);
  fire(event::refreshChalTourTop16);
}

void dealChaltourGetHeorInfo(const Reply& reply) {
  showFighter(getBattleHeroFromObj(reply.object(key::hero), HeroKind::Player));
}

void dealChaltourFight(const Reply& reply) {
  // A fight that cannot be replayed fires the same event as a refused command, so a listener
  // learns of both failures in one way.
  if (!replayFight(reply, fightRules::duelForNothing)) fire(event::replayBattleFail);
}

void dealChaltourRecRew(const Reply& reply) {
  // What the reply leaves out is what was waiting.
  ChalTop16Info& info = model().chaltour.chalTop16Info;
  // The exchange moves the waiting amount over and leaves 0 behind. With 500 gold waiting, a reply
  // without gold gives a claim of 500, and a reply that names 300 gives 300. Either way nothing is
  // left waiting.
  info.claimedGold = std::exchange(info.rewardGold, 0);
  info.claimedRepu = std::exchange(info.rewardRepu, 0);
  reply.update(key::gold, info.claimedGold);
  reply.update(key::repu, info.claimedRepu);
  info.hasReward = false;
  fire(event::refreshChalTourReward);
}

void dealChaltourGetScore(const Reply& reply) {
  model().chaltour.chalTop16Rank = {.scores = reply.list(key::scores, readScore),
                                    .winCount = reply.integer(key::winCnt),
                                    .score = reply.integer(key::score)};
  fire(event::refreshChalTourRank);
}

/// The wins that the box at a place takes; null for a place outside the table.
const int* winsForBox(int place) { return findAt(g_chaltour_vWinCount, safeSubtract(place, 1)); }

/// The screen's target is the last box that is ready, or else the nearest one ahead.
void dealChaltourGetBox(const Reply& reply) {
  // The two values of rec that matter here; boxes with another value are passed over.
  constexpr int ahead = 1, ready = 2;

  ChaltourState& chaltour = model().chaltour;
  chaltour.boxes = reply.list(key::boxes, readBox);

  std::optional<int> readyPlace, nearestPlace;
  // With boxes 1 and 2 ready and 3 and 4 ahead, readyPlace ends as 2 and nearestPlace as 3, so the
  // target is box 2 and its wins are at index 1. The last ready box is the last in the reply's
  // order, and one whose place is outside the table does not count.
  for (const ChalTop16Box& box : chaltour.boxes) {
    if (box.rec == ready && winsForBox(box.type)) readyPlace = box.type;
    if (box.rec == ahead) nearestPlace = std::min(box.type, nearestPlace.value_or(box.type));
  }
  // With neither kind of box the place is 0, which becomes index -1; the lookup then gives null
  // and beatCount becomes 0.
  const int* wins = winsForBox(readyPlace.value_or(nearestPlace.value_or(0)));
  chaltour.chalTop16Info.boxReady = readyPlace.has_value();
  chaltour.chalTop16Info.beatCount = wins ? *wins : 0;
  fire(event::refreshChalTourBox);
}

void dealChaltourRecBox() { Utility::showWarningWithKey("get_ok"); }

// With replace set, the reply is the full list of buffs. Without it, the reply's entries are
// merged into those already held.
void updateChaltourBuff(const Reply& reply, bool replace) {
  std::vector<Buff>& buffs = model().chaltour.chalTourBuffs;
  if (replace) buffs.clear();
  // Buffs from earlier replies lose their mark, so only those named in this reply count as new.
  for (Buff& buff : buffs) buff.isNew = false;

  for (const Reply& entry : reply.objects(key::buffs)) {
    const Buff sent{.type = entry.integer(key::type), .cnt = entry.integer(key::cnt), .isNew = true};
    // A buff of a type already held is overwritten, not added up: a held count of 1 and a sent
    // count of 2 give 2. When replacing, there is no lookup and each entry is appended.
    if (Buff* held = replace ? nullptr : findBy(buffs, &Buff::type, sent.type)) {
      *held = sent;
    } else {
      buffs.push_back(sent);
    }
  }
  const auto isAtLimit = [](const Buff& buff) { return buff.cnt >= g_chaltour_iBuffUp; };
  // The size has to be checked as well, since all_of is true for an empty list. If the table has
  // three types and only two are held, both at the limit, the buffs are not full.
  model().chaltour.buffsFull = buffs.size() >= g_chaltour_vBuffType.size() && std::ranges::all_of(buffs, isAtLimit);
}

void dealChaltourGetBuff(const Reply& reply) {
  updateChaltourBuff(reply, true);
  fire(event::refreshChalTourBuff);
}

void dealChaltourAddBuff(const Reply& reply) {
  updateChaltourBuff(reply, false);
  fire(event::refreshChalTourBuff);
}

}  // namespace
}  // namespace NetPort

void addChaltourReplies(ReplyTable& table) {
  using namespace NetPort;
  // Each row begins with the wording for code 11. The lambda returns a reference, so the calls
  // chained to it change the row in the table and not a copy.
  const auto add = [&](std::string_view command) -> ReplyRoute& {
    return table.add(command).warns({{11, "chal_tour_timeout"}});
  };
  // Code 10 fires an event instead of showing a warning, so the screen itself can respond to
  // having no data.
  add(cmd::chalTourGetHero).then(dealChaltourGetHero).warns({{13, "common_13"}}).onCode(10, [] {
    fire(event::chalTourNotData);
  });
  add(cmd::chalTourGetHeroInfo).then(dealChaltourGetHeorInfo);
  add(cmd::chalTourFight)
      .then(dealChaltourFight)
      .warns({{8, "arena_fight_times_over"}})
      .firesOnFailure(event::replayBattleFail);
  add(cmd::chalTourNext);
  add(cmd::chalTourRecRew).then(dealChaltourRecRew);
  add(cmd::chalTourGetScore).then(dealChaltourGetScore);
  add(cmd::chalTourGetBox).then(dealChaltourGetBox);
  add(cmd::chalTourRecBox).then(dealChaltourRecBox);
  add(cmd::chalTourGetBuff).then(dealChaltourGetBuff);
  add(cmd::chalTourAddBuff).then(dealChaltourAddBuff).warns({{8, "buff_full"}, {12, "chal_tour_final_not_add"}});
}
