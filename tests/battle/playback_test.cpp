/*
 * Plays stored fights on the real battle layer and checks what a player would see: values and
 * bars, speed, replay, skipping, backgrounds, floating numbers and the scene a fight closes into.
 * Most tests store a sample fight, often replace its sVideo record with a short script, open it
 * with watch and then wait on game time. Two tests leave the screen aside and check how the files
 * a record needs are collected. The chosen speed outlasts a fight, so the order of toggles within
 * a test matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "battle/record/battle_resources.h"
#include "client/atlas/atlas.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "core/battle_run.h"
#include "core/connection_hold.h"
#include "core/constants/events/battle.h"
#include "platform/engine/drawable/glyph_label.h"
#include "tests/battle/battle_fixture.h"
#include "ui/router/fight_handoff.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int battleRootZ = 97, sheetZ = 100;

std::vector<Node*> childrenAtZ(const Node& parent, int z) {
  // A copy of the child list, so erasing from it leaves the scene as it was.
  std::vector<Node*> found = parent.children();
  std::erase_if(found, [z](const Node* child) { return child->z() != z || !child->visible(); });
  return found;
}

/// By the tags of the sample clips.
Node& figureOf(const BattleLayer& battle, int side) {
  // Side 0 is the left fighter under tag 10, side 1 the right one under tag 11. The battle root
  // must be visible, or front() is called on an empty list.
  return *childrenAtZ(battle, battleRootZ).front()->childByTag(10 + side)->childByTag(0);
}

Node& numbersOf(const BattleLayer& battle, int side) {
  return *childrenAtZ(battle, battleRootZ).front()->childByTag(30 + side);
}

}  // namespace

TEST_F(Battle, ADuelIsPlayedToItsResultAndClosedAtEitherSpeed) {
  std::vector<std::uint64_t> lengths;
  for (bool fast : {false, true}) {
    watch("@wonDuel", SceneId::Friend);
    const std::uint64_t start = engine::director().frameCount();
    EXPECT_TRUE(battleRun::exists() && !connectionHold::mayDrop());
    EXPECT_EQ(hud("lab_name0") + " " + hud("lab_level0") + " " + hud("lab_hp1"), "Aldric lvl: 75 4200/4200");
    // A full bar stands at 99.99, not at 100.
    EXPECT_FLOAT_EQ(barOf("hp_bar1"), 99.99f);
    if (fast) tap("btn_speed");

    playToTheEnd();
    // Measured in frames, so the comparison does not depend on how fast the machine runs the test.
    lengths.push_back(engine::director().frameCount() - start);
    EXPECT_EQ(timeScale(), fast ? 3 : 1);
    EXPECT_THAT((std::array{hud("lab_hp0"), hud("lab_sp0"), hud("lab_hp1")}),
                ElementsAre("4280/5000", "120/200", "0/4200"));
    EXPECT_NEAR(barOf("hp_bar0"), 85.59, 0.01);
    EXPECT_EQ(barOf("hp_bar1"), 0);
    EXPECT_EQ(barOf("icon_power0"), 100);
    EXPECT_TRUE(isShown("win_layer"));

    tap("btn_close");
    settle();
    // The exchange clears the note, so the second pass cannot succeed on the first one's return.
    EXPECT_EQ(std::exchange(returnedTo, SceneId::None), SceneId::Friend);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(!battleRun::exists() && connectionHold::mayDrop());
  }
  // Speed 3 should take a third of the frames; the tolerance leaves room for parts that do not
  // scale exactly.
  EXPECT_NEAR(static_cast<double>(lengths[0]) / static_cast<double>(lengths[1]), 3, 0.4);

  watch("@wonDuel", SceneId::Friend);
  // The time scale went back to 1 when the last fight closed, yet the next one opens at the chosen
  // speed.
  EXPECT_EQ(timeScale(), 3) << "the speed lasts";
}

TEST_F(Battle, ATeamFightChangesItsFightersAndCanBeReplayed) {
  battleRun::toggleSpeed();
  BattleLayer& battle = watch("@teamFight", SceneId::Friend);
  for (int showing = 0; showing < 2; ++showing) {
    std::vector<std::string> pairs;
    waitUntil(
        [&] {
          const std::string pair = hud("lab_name0") + "-" + hud("lab_name1");
          // The names are sampled at each poll and noted only when they differ from the last pair,
          // so the list holds one entry for each change of fighter.
          if (pairs.empty() || pairs.back() != pair) pairs.push_back(pair);
          return battle.isBattleOver();
        },
        60);
    EXPECT_THAT(pairs, ElementsAre("Aldric-Ogre", "Aldric-Morgana", "Brynn-Morgana", "Cedric-Varrick"));
    EXPECT_EQ(hud("lab_hp0") + " " + hud("lab_hp1"), "3360/4000 0/4400");
    // The reference taken before the first showing is still used after the replay, which therefore
    // has to go on in the same layer.
    EXPECT_GT(figureOf(battle, 0).x(), 400) << "the winner stays where it struck";
    if (showing == 1) break;

    wait(0.3);
    tap("btn_replay");
    EXPECT_EQ(hud("lab_hp0"), "5000/5000");
    EXPECT_EQ(barOf("icon_power1"), 0);
  }
  EXPECT_EQ(layout("fight_result.map"), nullptr) << "a decided fight ends without a panel";
}

TEST_F(Battle, SlowMotionIsAShareOfTheChosenSpeedAndNeverOutlastsTheFight) {
  const auto reachSlowMotion = [&] { waitUntil([] { return timeScale() < 1; }); };
  store("@wonDuel");
  // Changed after store and opened with the overload that takes only the origin, as the one with a
  // fragment would store the sample again and undo this. The two hits are 0.2 seconds apart, so
  // that the second falls into the slow motion of the first.
  stored().sVideo = "3,1,0,0.5;3,1,0,0.7;12,1,0,2";
  watch(SceneId::Friend);

  reachSlowMotion();
  tap("btn_speed");
  // Slow motion is 0.3 of the chosen speed, so switching to speed 3 in the middle of it gives 0.9.
  // Applying it twice would give 0.27.
  EXPECT_FLOAT_EQ(timeScale(), 0.9f);
  wait(0.35);
  EXPECT_FLOAT_EQ(timeScale(), 0.9f) << "two slow motions do not multiply";
  tap("btn_skip");
  EXPECT_EQ(timeScale(), 3);

  wait(0.3);
  tap("btn_replay");
  reachSlowMotion();
  // Starting over in the middle of a slow motion must drop it, or the new showing would begin at
  // 0.9.
  tap("btn_replay");
  EXPECT_EQ(timeScale(), 3);
  reachSlowMotion();
  playToTheEnd();
  EXPECT_EQ(timeScale(), 3);

  tap("btn_replay");
  reachSlowMotion();
  tap("btn_skip");
  settle();
  // Leaving the battle ends both the slow motion and the chosen speed for the scenes outside.
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Battle, DamagedFightsReachTheirResult) {
  // Each entry spoils a fresh copy of the same fight: a record cut off in the middle, opcodes with
  // numbers out of range, an empty team, a hero with unknown coat values, and a fight with nothing
  // in it.
  const std::function<void(BattleInfo&)> damages[] = {
      [](BattleInfo& fight) { fight.sVideo.resize(37); },
      [](BattleInfo& fight) {
        fight.sVideo = "50,3;50,3;50,7;0,0,9999,0;6,1,2147483647,0,0,0;9,0,5,77,0;13,1,0;2,0,-4,0";
      },
      [](BattleInfo& fight) { fight.vHeroList2.clear(); },
      [](BattleInfo& fight) {
        fight.vHeroList1 = {{.iCoatId = 29999, .iCoatType = 77}};
        fight.sVideo = "10,0,0,5,0;17,0,0,5,0;10,1,0,2147483647,0;4,0,0.6";
      },
      [](BattleInfo& fight) { fight = {}; },
  };
  battleRun::toggleSpeed();
  for (const auto& damage : damages) {
    store("@lostDuel");
    damage(stored());
    watch(SceneId::Friend);
    playToTheEnd();
    for (std::string_view bar : {"hp_bar0", "sp_bar0", "hp_bar1", "sp_bar1"}) {
      // The lower bound also catches a missing bar, for which barOf answers -1.
      EXPECT_TRUE(barOf(bar) >= 0 && barOf(bar) <= 99.99f) << bar << " " << barOf(bar);
    }
    tap("btn_close");
    settle();
    EXPECT_EQ(std::exchange(returnedTo, SceneId::None), SceneId::Friend);
  }

  store("@lostDuel");
  // The hero has current values but no maximum. The labels still show what the record sets, 7/0
  // and 9/0, while the bars stay at 0 instead of dividing by zero.
  stored().vHeroList1 = {{.iCurHp = 5, .iCurSp = 5}};
  stored().sVideo = "10,0,0,7,0;11,0,0,9,0";
  watch(SceneId::Friend);
  playToTheEnd();
  EXPECT_EQ(hud("lab_hp0") + " " + hud("lab_sp0"), "7/0 9/0");
  EXPECT_EQ(barOf("hp_bar0") + barOf("sp_bar0"), 0) << "nothing fills a bar without a maximum";
}

TEST_F(Battle, NumbersFloatOverTheirFighterAndTheOldestMakesWay) {
  store("@wonDuel");
  stored().sVideo = "-1;0,0,0,0;";
  // The 22 values are almost simultaneous, and the decoder spreads values of one side 0.2 seconds
  // apart. Tags run from 0 to 20, so the last value, 121, takes tag 0 from the first, 100, and 21
  // labels remain.
  for (int index = 0; index < 22; ++index)
    stored().sVideo += fmt::format("9,0,{},4,{};", 100 + index, 1 + 0.001 * index);
  BattleLayer& battle = watch(SceneId::Friend);
  playToTheEnd();

  const Node& numbers = numbersOf(battle, 0);
  // The numbers stand 200 to the right of the figure's own x and have to follow it when it moves.
  EXPECT_NEAR(numbers.x(), 200 + figureOf(battle, 0).x(), 0.01);
  EXPECT_GT(numbers.x(), 600);
  EXPECT_EQ(numbers.childCount(), 21);
  EXPECT_EQ(numbers.childByTag<GlyphLabel>(0)->text(), "121");
  EXPECT_EQ(numbers.childByTag<GlyphLabel>(0)->texture()->name(), "others/criticalNumber.png");
}

TEST_F(Battle, BuffsLeaveWithAChangeOfFighter) {
  store("@teamFight");
  // Buff 1 hangs on the figure under tag 2, the number of its clip, and buff 11 under its own. The
  // change 50,2 replaces the right fighter, yet the buffs checked are on the left one, which
  // stays.
  stored().sVideo = "6,0,1,0,0,0;6,0,11,0,0,0;4,1,1;-1;50,2;4,1,1";
  BattleLayer& battle = watch(SceneId::Friend);
  wait(0.5);
  EXPECT_TRUE(figureOf(battle, 0).childByTag(2) && figureOf(battle, 0).childByTag(11));
  playToTheEnd();
  EXPECT_FALSE(figureOf(battle, 0).childByTag(2) || figureOf(battle, 0).childByTag(11));
}

TEST_F(Battle, OnlyVipsAndVeteransMaySkipAnUndecidedFight) {
  // Columns are vip, level and whether skipping is offered: level 40 is enough without vip, and
  // vip 1 is enough at level 5.
  const std::tuple<int, int, bool> table[] = {{0, 39, false}, {0, 40, true}, {1, 5, true}};
  for (const auto& [vip, level, skips] : table) {
    setVariables({{"vip", vip}, {"level", level}});
    watch("@wonDuel", SceneId::Friend);
    EXPECT_EQ(isShown("btn_skip"), skips);
    EXPECT_FALSE(isShown("btn_replay"));
  }
}

TEST_F(Battle, AStoredFightClosesIntoTheSceneBehindItsOrigin) {
  using enum SceneId;
  // Without a held return the origin decides the target. In the last row the held Carnival wins
  // over AtlasLevel, which would otherwise be returned to itself.
  const std::tuple<SceneId, std::optional<SceneId>, SceneId> table[] = {{MainTask, {}, Home},
                                                                        {CarnivalLevel, {}, Carnival},
                                                                        {DefCoastMechaTrain, {}, DefCoastMechaInfo},
                                                                        {AtlasLevel, Carnival, Carnival}};
  for (const auto& [origin, forced, target] : table) {
    model().battle.isReplayRecord = true;
    if (forced) fightReturn::hold(*forced);
    watch("@wonDuel", origin);
    // Opening the fight uses the flag up, so the next fight does not count as a record unless it
    // is set again.
    EXPECT_FALSE(client().battle.isReplayRecord);
    EXPECT_FALSE(isShown("atlas_bg"));
    tap("btn_skip");
    settle();
    EXPECT_EQ(returnedTo, target);
    // A held return serves one fight; left in place, it would redirect the next one as well.
    EXPECT_FALSE(client().battle.heldReturn);
    EXPECT_THAT(firedEvents(), Contains("battle_closed"));
  }
}

TEST_F(Battle, OnlyTheWorldMapsOwnLiveFightTellsTheMapThatItIsBackFromIt) {
  using enum SceneId;
  const std::tuple<SceneId, bool, MapEntry> table[] = {
      {Atlas, false, MapEntry::AfterFight}, {Atlas, true, MapEntry::Plain}, {AtlasLevel, false, MapEntry::Plain}};
  for (const auto& [origin, isRecord, entry] : table) {
    model().battle.isReplayRecord = isRecord;
    watch("@wonDuel", origin);
    // This event leads back to the world map from either origin, so only the argument passed along
    // tells the rows apart.
    fire(event::finishTeachTeamAtlas);
    settle();
    EXPECT_EQ(returnedTo, Atlas);
    const MapEntry* given = returnedWith.get<MapEntry>();
    // An assertion that stops the test, because the pointer is dereferenced next.
    ASSERT_TRUE(given) << static_cast<int>(origin) << " " << isRecord;
    EXPECT_EQ(*given, entry) << static_cast<int>(origin) << " " << isRecord;
  }
}

TEST_F(Battle, TheOriginChoosesTheBackground) {
  using enum SceneId;
  // The middle column is the atlas chapter. It decides for AtlasLevel, where chapters 1, 3, 6, 9
  // and 12 each have another background; most other origins are tried with chapter 0.
  const std::tuple<SceneId, int, std::string_view> table[] = {{AtlasLevel, 1, "fight_bg1.map"},
                                                              {ChalTour, 0, "fight_bg2.map"},
                                                              {ArenaNew, 0, "fight_bg3.map"},
                                                              {Atlas, 13, "fight_bg4.map"},
                                                              {TrialTower, 0, "fight_bg5.map"},
                                                              {AtlasLevel, 3, "fight_bg6.map"},
                                                              {AtlasLevel, 6, "fight_bg7.map"},
                                                              {AtlasLevel, 9, "fight_bg8.map"},
                                                              {AtlasLevel, 12, "fight_bg9.map"},
                                                              {TourEnter, 0, "fight_bg11.map"},
                                                              {TourServerRace, 0, "fight_bg13.map"},
                                                              {ArchRoom, 0, "fight_bg14.map"},
                                                              {DefCoastBatReport, 0, "fight_bg014.map"},
                                                              {Door, 0, "fight_bg17.map"}};
  for (const auto& [origin, chapter, file] : table) {
    model().atlas.currentAtlasId = chapter;
    watch("@wonDuel", origin);
    EXPECT_TRUE(layout(file)) << file;
  }
  // The argument takes precedence over the origin: TrialTower alone gives fight_bg5.map, but a
  // fight opened from the chat gives fight_bg3.map.
  watch(TrialTower, FightFromChat{});
  EXPECT_TRUE(layout("fight_bg3.map"));
}

TEST_F(Battle, SceneryComesRoundAgainAndRecoversFromAFlash) {
  // Chapter 8 selects fight_bg8.map, whose nodes are looked up below.
  model().atlas.currentAtlasId = 8;
  BattleLayer& battle = watch("@wonDuel", SceneId::AtlasLevel);
  UILayer& swamp = *layout("fight_bg8.map");
  const engine::TexturePtr plain = swamp.node<Sprite>("main_bg")->texture();
  battle.battleBgOpposition(0.2f);
  EXPECT_NE(swamp.node<Sprite>("main_bg")->texture(), plain);
  wait(1.5);
  // The flash swaps the texture for 0.2 seconds, and the very same texture has to be back
  // afterwards.
  EXPECT_EQ(swamp.node<Sprite>("main_bg")->texture(), plain);
  EXPECT_LT(swamp.node("yanwu2_2")->x(), 0);
}

TEST_F(Battle, AFightersSheetOpensAndClosesOnItsHalfOfTheScreen) {
  store("@wonDuel");
  stored().vHeroList2[0].iCoatEvoLevel = 6;
  stored().vHeroList2[0].vCoatEvoSkillList = {1, 2, 3, 4, 5};
  BattleLayer& battle = watch(SceneId::Friend);
  tap("btn_att1");
  wait(0.2);
  // Fetched while the sheet is open, since childrenAtZ leaves out hidden nodes. The reference is
  // kept to check the closed sheet later.
  const Node& sheet = *childrenAtZ(battle, sheetZ).at(0);
  // The sheet is 195 wide and lies against the right edge of the 960 wide screen, on its fighter's
  // side.
  EXPECT_EQ(sheet.worldBox().minX(), 960 - 195);
  EXPECT_EQ(sheet.height(), 416);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"  +6", " 640 ~ 910", "Defies"}));

  // A tap at x 300 falls in the left half and leaves the right fighter's sheet open; one at x 600
  // falls in its own half and closes it.
  tap({300, 300});
  wait(0.2);
  EXPECT_TRUE(sheet.visible());
  tap({600, 300});
  wait(0.2);
  EXPECT_FALSE(sheet.visible());
  tap("btn_att1");
  EXPECT_TRUE(sheet.visible());
}

TEST_F(Battle, ARecordNamesTheFilesThatItsClipsPlayWhetherReadAtOnceOrAFileAFrame) {
  constexpr std::string_view record = "0,1,11,0;0,0,11,0;3,0,11,1;6,0,1,0,0,1;4,0,1";
  const BattleResources resources = preLoadRes(record, 0);
  EXPECT_THAT(resources.actionFiles, ElementsAre("fight-spell11.act", "fight-cast.act", "skill-1.act", "wait-1.act",
                                                 "hit-1.act", "fight-hit11.act", "fight-buff2.act"));
  EXPECT_THAT(resources.images, Contains("ani_images/skill11.png"));
  EXPECT_THAT(resources.sounds, Contains("sound/effect/fight_hit.wav"));

  // Each call finds its time up at once, and reads one file.
  BattleResourceReading reading(record, 0);
  // Starts at 1 because the call that finishes the reading ends the loop before the increment.
  std::size_t calls = 1;
  for (; !reading.readUntil({}); ++calls) {
  }
  EXPECT_GT(calls, resources.actionFiles.size());
  // Reading in pieces has to give the same lists in the same order as reading at once.
  EXPECT_EQ(reading.resources().actionFiles, resources.actionFiles);
  EXPECT_EQ(reading.resources().images, resources.images);
  EXPECT_EQ(reading.resources().sheets, resources.sheets);
  EXPECT_EQ(reading.resources().animations, resources.animations);
  EXPECT_EQ(reading.resources().sounds, resources.sounds);
}

// However much time it has, the call that has listed the clips' action sets ends there, and so does the one that has
// listed the sets' action files, leaving each to the parsing thread; the call after reads what the files need.
TEST_F(Battle, TheCallsThatListARecordsActionSetsAndFilesLeaveReadingThemToTheNext) {
  // With this deadline time cannot run out, so a call that answers false has stopped of its own
  // accord. Three calls are needed: the first finds the action sets, the second the seven files,
  // the third what those files use.
  constexpr auto noDeadline = std::chrono::steady_clock::time_point::max();
  BattleResourceReading reading("0,1,11,0;0,0,11,0;3,0,11,1;6,0,1,0,0,1;4,0,1", 0);
  EXPECT_FALSE(reading.readUntil(noDeadline));
  EXPECT_THAT(reading.resources().actionFiles, IsEmpty());
  EXPECT_FALSE(reading.readUntil(noDeadline));
  EXPECT_EQ(reading.resources().actionFiles.size(), 7u);
  EXPECT_THAT(reading.resources().sounds, IsEmpty());
  EXPECT_TRUE(reading.readUntil(noDeadline));
  EXPECT_THAT(reading.resources().sounds, Contains("sound/effect/fight_hit.wav"));
}

TEST_F(Battle, TheMercenariesPayIsAnnouncedAfterASecond) {
  store("@wonDuel");
  stored().iMerGold = 350;
  watch(SceneId::AtlasLevel);
  // The banner must not be there when the fight opens; 1.2 seconds is just past the second it
  // waits.
  EXPECT_EQ(shownBanner(), "");
  wait(1.2);
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "sys_mer_gold", 350));
}
