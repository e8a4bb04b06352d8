/*
 * Cuts a battle's text record into bouts wherever a fighter is replaced, and answers questions
 * about a single bout by reading that text again. splitBattle hands out ordinary BattleInfo
 * values, which the other functions take one at a time or, in valuesAtStartOf, with the bouts
 * before them. No parsed record is kept: valuesAtStartOf and loserOf split the text anew on every
 * call.
 */
#include "battle/record/bouts.h"

#include <fmt/format.h>
#include <utility>

#include <algorithm>

#include "battle/record/record_entry.h"

namespace {

constexpr std::size_t newValueField = 3;

// Members not named here keep their defaults; copyOutcome fills some of them in, for the last
// bout.
BattleInfo boutOf(const BattleInfo& battle, PerSide<int> start, std::string record) {
  return {.sName1 = battle.sName1,
          .sName2 = battle.sName2,
          .vHeroList1 = battle.vHeroList1,
          .vHeroList2 = battle.vHeroList2,
          .sVideo = std::move(record),
          .iStartIndex1 = start.left,
          .iStartIndex2 = start.right};
}

void copyOutcome(const BattleInfo& battle, BattleInfo& bout) {
  bout.isWin = battle.isWin;
  bout.iRepu = battle.iRepu;
  bout.iGold = battle.iGold;
  bout.iExp = battle.iExp;
  bout.vItemList = battle.vItemList;
}

}  // namespace

const std::vector<BattleHero>& teamOf(const BattleInfo& battle, Side side) {
  return side == Side::Left ? battle.vHeroList1 : battle.vHeroList2;
}

const BattleHero& heroOf(const BattleInfo& battle, Side side, int index) {
  // Static because a reference to it is returned. An empty team must not reach std::clamp, whose
  // upper bound would then be -1, below the lower one.
  static const BattleHero nobody;
  const std::vector<BattleHero>& team = teamOf(battle, side);
  return team.empty() ? nobody : team[std::clamp(index, 0, static_cast<int>(team.size()) - 1)];
}

int startIndexOf(const BattleInfo& bout, Side side) {
  const int last = std::max(static_cast<int>(teamOf(bout, side).size()) - 1, 0);
  return std::clamp(side == Side::Left ? bout.iStartIndex1 : bout.iStartIndex2, 0, last);
}

const BattleHero& startingHero(const BattleInfo& bout, Side side) {
  return heroOf(bout, side, startIndexOf(bout, side));
}

// "0,0,1,0;50,2;0,1,1,0;" gives "0,0,1,0;17,1,0,0,0;" starting at 0 and 0, then "0,1,1,0;"
// starting at 0 and 1. The "50" entry itself goes into neither.
std::vector<BattleInfo> splitBattle(const BattleInfo& battle) {
  std::vector<BattleInfo> bouts;
  PerSide<int> start;
  std::string record;
  for (const RecordEntry& entry : splitRecord(battle.sVideo)) {
    if (!entry.is(opcode::changeFighter) || entry.integer(1) == 0) {
      record.append(entry.text()).push_back(';');
      continue;
    }
    PerSide<int> next = start;
    for (Side side : bothSides) {
      if (!changingSides(entry.integer(1))[side]) continue;
      record += fmt::format("{},{},0,0,0;", opcode::fp, numberOf(side));  // the power bar leaves with its fighter
      ++next[side];
    }
    bouts.push_back(boutOf(battle, std::exchange(start, next), std::exchange(record, {})));
  }
  bouts.push_back(boutOf(battle, start, std::move(record)));
  copyOutcome(battle, bouts.back());
  return bouts;
}

// Starts from the hero's own values and lets each later entry overwrite them, counting only bouts
// that a hero of the same name started on this side. The zero that splitBattle writes for a
// leaving fighter's power is picked up here too.
HeroValues valuesAtStartOf(const BattleInfo& bout, std::span<const BattleInfo> earlierBouts, Side side) {
  const BattleHero& hero = startingHero(bout, side);
  HeroValues values{hero.iCurHp, hero.iCurSp, hero.iCurFp};
  for (const BattleInfo& earlier : earlierBouts) {
    if (startingHero(earlier, side).sName != hero.sName) continue;
    for (const RecordEntry& entry : splitRecord(earlier.sVideo)) {
      if (entry.side() != side || !entry.has(newValueField)) continue;
      if (entry.is(opcode::hp)) values.hp = entry.integer(newValueField);
      if (entry.is(opcode::sp)) values.sp = entry.integer(newValueField);
      if (entry.is(opcode::fp)) values.fp = entry.integer(newValueField);
    }
  }
  return values;
}

Side loserOf(const BattleInfo& bout) {
  Side loser = Side::Left;
  for (const RecordEntry& entry : splitRecord(bout.sVideo)) {
    // A death entry without a valid side keeps the loser found so far.
    if (entry.is(opcode::death)) loser = entry.side().value_or(loser);
  }
  return loser;
}
