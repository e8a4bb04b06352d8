/*
 * Checks the code that turns a battle record into something playable, without opening a scene.
 * Decoded steps are written out as compact text, so that a table can set a record beside its
 * expected cues, timing corrections included. Further tests cut a team fight into bouts, work out
 * what a hero starts a later bout with, and map skills, sides and buffs to clip files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/record/bouts.h"
#include "battle/record/clip_paths.h"
#include "battle/record/record_decoder.h"

using testing::ElementsAre;

namespace {

/// "attack1:3@0.4": the kind, the side, any number, and any time. Steps are separated by "|".
std::string describe(std::string_view record) {
  // Indexed by the value of CueKind, so the order has to follow that enum; at() throws for a kind
  // beyond the end.
  constexpr std::array names{"back", "attack",   "passive",  "kill",  "killHit", "hit",     "dodge", "block",
                             "buff", "bite",     "unbuff",   "value", "hp",      "sp",      "fp",    "die",
                             "pet",  "petSkill", "petBlock", "win",   "slow",    "restore", "change"};
  std::vector<std::string> steps;
  for (const RecordStep& step : decodeRecord(record)) {
    std::vector<std::string> cues;
    for (const Cue& cue : step) {
      std::string text = names.at(static_cast<std::size_t>(cue.kind));
      // Kinds from SlowMotion on concern the whole fight and are written without a side.
      if (cue.kind < CueKind::SlowMotion) text += std::to_string(numberOf(cue.side));
      if (cue.number != 0) text += fmt::format(":{}", cue.number);
      if (!cue.text.empty()) text += fmt::format("'{}'", cue.text);
      cues.push_back(cue.time == 0 ? text : fmt::format("{}@{:.4g}", text, cue.time));
    }
    steps.push_back(fmt::format("{}", fmt::join(cues, " ")));
  }
  return fmt::format("{}", fmt::join(steps, "|"));
}

void expectSteps(std::initializer_list<std::pair<std::string_view, std::string_view>> table) {
  for (const auto& [record, steps] : table) EXPECT_EQ(describe(record), steps) << record;
}

BattleInfo teamFight(std::string record) {
  const auto hero = [](std::string name) { return BattleHero{.sName = name, .iCurHp = 1000, .iCurSp = 50}; };
  // Two heroes against three, with isWin and iGold set so that a test can see which bout receives
  // the result and the reward.
  return {.vHeroList1 = {hero("A"), hero("B")},
          .vHeroList2 = {hero("X"), hero("Y"), hero("Z")},
          .sVideo = std::move(record),
          .isWin = true,
          .iGold = 70};
}

}  // namespace

// Fields are separated by commas and records by semicolons. -1 closes a step, and 50 with a number
// above 0 adds a change to the step and closes it too, hence the trailing bar. 50,0 leaves no
// trace.
TEST(Record, EveryOpcodeReadsItsOwnFields) {
  expectSteps({
      {"0,0,3,0;3,1,3,0.4;9,1,560,0,0.4;10,1,0,4440,0.4;-1;", "attack0:3 hit1:3@0.4 value1'560'@0.4 hp1:4440@0.4|"},
      {"1,0,2,0.1;2,1,4,0.2;22,0,4,0.3;4,1,0.4;5,0,0.5",
       "passive0:2@0.1 kill1:4@0.2 killHit0:4@0.3 dodge1@0.4 block0@0.5"},
      {"6,1,7,8,9,0.6;7,1,7,0.7;8,1,7,0.8", "buff1:7@0.6 bite1:7@0.7 unbuff1:7@0.8"},
      {"11,0,-2.5,30,1;17,1,9,45,2;12,0,7,3", "sp0:30@1 fp1:45@2 die0@3"},
      {"13,0,1;16,1,2;14,0,3;15,1,4", "pet0@1 petSkill1@2 petBlock0@3 win1@4"},
      {"50,0;4,0,1;50,2;4,1,1;50,3", "dodge0@1 change:2|dodge1@1 change:3|"},
      {"9,1,360,5,1.0", "value1:4'360'@1"},
  });
}

// A value appears at its own time or 0.2 after the previous one of its side, whichever is later,
// counting from 0. So 0.5, 0.5 and 0.3 become 0.5, 0.7 and 0.9. -1 starts the count afresh, but a
// change of fighter does not: after a value at 2, one meant for 1 comes at 2.2.
TEST(Record, FloatingValuesAreStaggeredWithinAStep) {
  expectSteps({
      {"9,0,100,0,0.5;9,0,200,0,0.5;9,0,50,1,0.3", "value0'100'@0.5 value0'200'@0.7 value0:1'50'@0.9"},
      {"9,0,1,0,0;9,1,2,0,0.25", "value0'1'@0.2 value1'2'@0.25"},
      {"9,0,1,0,2;-1;9,0,2,0,1", "value0'1'@2|value0'2'@1"},
      {"9,0,1,0,2;50,1;9,0,2,0,1", "value0'1'@2 change:1|value0'2'@2.2"},
  });
}

// A hit is slowed for 0.5 seconds when the same side dies soon after: two cues in between are
// allowed, three are too many, and a step break does not count. After a killing hit the victim's
// own death is dropped with three cues in between and kept with four. The other side's death is
// kept.
TEST(Record, AFatalHitIsSlowedAndAKillsVictimDoesNotFallTwice) {
  expectSteps({
      {"3,1,2,1.2;4,0,1.3;12,1,0,1.6", "slow@1.2 restore@1.7 hit1:2@1.2 dodge0@1.3 die1@1.6"},
      {"3,1,2,1;4,1,1;-1;4,1,1;12,1,0,2", "slow@1 restore@1.5 hit1:2@1 dodge1@1|dodge1@1 die1@2"},
      {"3,1,2,1;4,1,1;4,1,1;4,1,1;12,1,0,2", "hit1:2@1 dodge1@1 dodge1@1 dodge1@1 die1@2"},
      {"22,1,5,1;4,0,1;-1;4,0,1;4,0,1;12,1,0,2", "killHit1:5@1 dodge0@1|dodge0@1 dodge0@1"},
      {"22,1,5,1;4,0,1;4,0,1;4,0,1;4,0,1;12,1,0,2", "killHit1:5@1 dodge0@1 dodge0@1 dodge0@1 dodge0@1 die1@2"},
      {"22,0,5,1;12,1,0,2", "killHit0:5@1 die1@2"},
  });
}

TEST(Record, AFighterRunsBackUnlessItIsAboutToLeaveOrTheFightToEnd) {
  // A fighter stays where it is if the record ends within two more steps, if the change that
  // follows replaces it, or if a win is near. The left one still runs back when the right side
  // wins. The last two rows show how far ahead a win is looked for: five step breaks away it still
  // counts, six away it does not.
  const std::pair<std::string_view, bool> table[] = {
      {"-2,0", false},
      {"-2,0;-1;-1", false},
      {"-2,0;-1;-1;-1", true},
      {"-2,0;-1;-1;15,0,1", false},
      {"-2,0;-1;-1;15,1,1", true},
      {"-2,1;-1;-1;15,0,1", false},
      {"-2,1;-1;-1;15,1,1", false},
      {"-2,0;-1;-1;50,1", false},
      {"-2,0;-1;-1;50,2", true},
      {"-2,1;-1;-1;50,2", false},
      {"-2,1;-1;-1;50,3", true},
      {"-2,0;-1;-1;-1;-1;-1;15,0,1", false},
      {"-2,0;-1;-1;-1;-1;-1;-1;15,0,1", true},
  };
  // The records open with the run back, so a suppressed one leaves a text that starts with
  // something else.
  for (const auto& [record, runs] : table) EXPECT_EQ(describe(record).starts_with("back"), runs) << record;
}

TEST(Record, WhatCannotBeReadIsPassedOver) {
  expectSteps({
      {"", ""},
      {";;99,0,1;05,0,1;4,2,1;4,-1,1;6,0,1,0.5;4,1,1;10,1,0,44", "dodge1@1"},
      {"4,0,1e30;4,0,nan", "dodge0@30 dodge0"},
  });
}

TEST(Bouts, AFightIsCutWhereAFighterIsReplaced) {
  // The change is cut out, and the bout before it ends with an added opcode 17 that sets the value
  // of the replaced fighter to zero: the right one after 50,2, both after 50,3. The start indices
  // count the replacements, here 0,0 then 0,1 then 1,2. Only the last bout keeps the win and the
  // 70 gold.
  const auto bouts = splitBattle(teamFight("0,0,1,0;50,0;12,1,0,0.5;50,2;4,0,1;50,3;15,0,1.0"));
  const auto bout = [](std::string_view record, int left, int right, bool isLast) {
    return testing::AllOf(testing::Field(&BattleInfo::sVideo, record), testing::Field(&BattleInfo::iStartIndex1, left),
                          testing::Field(&BattleInfo::iStartIndex2, right), testing::Field(&BattleInfo::isWin, isLast),
                          testing::Field(&BattleInfo::iGold, isLast ? 70 : 0));
  };
  EXPECT_THAT(bouts, ElementsAre(bout("0,0,1,0;50,0;12,1,0,0.5;17,1,0,0,0;", 0, 0, false),
                                 bout("4,0,1;17,0,0,0,0;17,1,0,0,0;", 0, 1, false), bout("15,0,1.0;", 1, 2, true)));
  EXPECT_EQ(loserOf(bouts[0]), Side::Right);
  EXPECT_EQ(loserOf(bouts[1]), Side::Left);
  // Three changes on a side with two heroes must not run past the list; the last hero stays.
  EXPECT_EQ(startingHero(splitBattle(teamFight("50,1;50,1;50,1")).back(), Side::Left).sName, "B");
}

TEST(Bouts, AHeroStartsWithWhatItsEarlierBoutsLeftIt) {
  const auto bouts = splitBattle(teamFight("10,0,0,800,0;17,0,0,40,0;10,1,0,0,0;50,2;10,0,0,650,0;11,1,0,5,0;50,2;"));
  const auto earlier = std::span(bouts).first(2);
  // The left hero fought both earlier bouts: its latest health is 650, the 40 from the first bout
  // still holds, and the untouched 50 is its starting value. The right hero is new, so the 5 set
  // for its predecessor must not reach it.
  EXPECT_EQ(valuesAtStartOf(bouts[2], earlier, Side::Left), (HeroValues{650, 50, 40}));
  EXPECT_EQ(valuesAtStartOf(bouts[2], earlier, Side::Right), (HeroValues{1000, 50, 0}));
}

TEST(ClipPaths, SkillsShareClipsAndTheRightSideHasItsOwnEffects) {
  using namespace clipPath;
  // Several skill numbers share a role clip, such as 27 using skill2, while effects keep their own
  // number. The right side gets files ending in _Opposition, except where an effect falls back to
  // number 0. A passive without a clip gives an empty path.
  const std::pair<std::string, std::string_view> table[] = {
      {getAttackPath(3, 27), "fightScript/Attack/Role/skill2/Coat3_2attack.plist"},
      {getAttackPath(1, 40), "fightScript/Attack/Role/skill34/Coat1_34attack.plist"},
      {getSkillPreEffectPath(Side::Right, 27), "fightScript/Attack/Effect/Effect27-pre_Opposition.plist"},
      {getKillEffectPath(Side::Left, 2), "fightScript/Kill/Effect/SS_Effect2.plist"},
      {getWasHitPath(2, 100), "fightScript/WasHit/Role/skill0/Coat2_0wasHit.plist"},
      {getWasHitEffectPath(Side::Right, 21), "fightScript/WasHit/Effect/WasHit_Effect0.plist"},
      {getWasHitEffectPath(Side::Right, 9), "fightScript/WasHit/Effect/WasHit_Effect9_Opposition.plist"},
      {getBuffAppearPath(10), "fightScript/Buff/11/11_buff_appear.plist"},
      {getBuffTriggerPath(11), "fightScript/Buff/11/11_buff_trigger.plist"},
      {getPassivePath(2), "skill/040/040D.act"},
      {getPassivePath(3), ""},
  };
  for (const auto& [path, expected] : table) EXPECT_EQ(path, expected);
}
