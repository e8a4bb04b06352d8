/*
 * Plays recorded fights to their end and checks what the result screen shows, where its buttons
 * lead and what they ask of the server. The fixture replaces the routes of three layers with
 * recorders, so an attempt to open one leaves an entry in `popups` and no layer. A screen test
 * first prepares the stored fight and the model, then watches and skips, and only then taps,
 * because the texts and buttons belong to the finished fight. The advice and next-stage tables
 * call their functions directly, without a screen. The last test uses the plain fixture, so there
 * the real mail writer opens.
 */
#include <gmock/gmock.h>

#include "battle/result/failure_advice.h"
#include "battle/result/next_fight.h"
#include "battle/result/reward_rows.h"
#include "client/arena/arena_new.h"
#include "client/atlas/atlas.h"
#include "client/bag/bag.h"
#include "client/items/info_popups.h"
#include "client/mail/mail.h"
#include "client/main_task/main_task.h"
#include "client/tower/tower.h"
#include "client/tutorial/tutorial.h"
#include "core/battle_run.h"
#include "core/config/adventure.h"
#include "core/constants/events/battle.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/text/edit_box.h"
#include "screens/social/mail/write_mail_layer.h"
#include "tests/battle/battle_fixture.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/route_table.h"

using testing::ElementsAre;

namespace {

class Result : public Battle {
 protected:
  Result() {
    for (LayerId id : {LayerId::TaskGuide, LayerId::Teach}) {
      // The recorders capture `this`, so they may be called only while the fixture lives. The
      // argument is dereferenced unchecked: both layers must be opened with an int.
      routeTable().replace(id, [this, id](const RouteArgument& argument) -> Owned<UILayer> {
        popups.emplace_back(id, *argument.get<int>());
        return nullptr;
      });
    }
    routeTable().replace(LayerId::WriteMail, [this](const RouteArgument& argument) -> Owned<UILayer> {
      const auto* draft = argument.get<WriteMailData>();
      // An entry of -1 means that the writer was opened without a draft.
      popups.emplace_back(LayerId::WriteMail, draft ? static_cast<int>(draft->mode) : -1);
      if (draft) draftName = draft->receiverName;
      return nullptr;
    });
  }

  static void chooseStage(int chapter, int level) {
    // Both numbers count from zero: chapter 0, level 9 is shown as "1:10".
    model().atlas.currentAtlasId = chapter;
    model().atlas.currentLevelId = level;
  }

  std::vector<std::pair<LayerId, int>> popups;
  std::string draftName;
};

}  // namespace

TEST_F(Result, AWinShowsTheFirstThreeRewardsAndItsItems) {
  ItemRef opened;
  infoPopupFactories().item = [&](Node&, ItemRef item, const ItemInfoOptions&) -> InfoPopup* {
    opened = item;
    return nullptr;
  };
  store("@wonDuel");
  // With gold at 0 there is no gold row, so reputation, experience and honour fill the three
  // places and the stars set below do not appear among them.
  stored().iGold = 0;
  stored().iHonour = 10;
  stored().iStarType = 2;
  stored().iStar = 5;
  // Pads the list with further references to its first item, so the recorded fight must have at
  // least one.
  stored().vItemList.resize(5, stored().vItemList.front());
  model().mainTask.finishPending = true;
  watch(SceneId::Friend);
  skip();

  EXPECT_THAT((std::array{textOf("reward0"), textOf("reward1"), textOf("reward2")}),
              ElementsAre("Reputation +25", "Experience +340", "Honour +10"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "main_task_finish"));
  EXPECT_FALSE(isShown("fail_layer") || isShown("btn_next") || isShown("btn_msg") || isShown("btn_share"));
  tap("icon1");
  EXPECT_EQ(opened, stored().vItemList[1]);

  // Runs through kinds 0 to 24. Kinds outside the condition, such as 3 or 24, must give no row at
  // all rather than an empty one.
  for (int kind = 0; kind < 25; ++kind) {
    const bool isKnown =
        kind == 1 || kind == 2 || kind == 4 || (kind >= 8 && kind <= 11) || kind == 16 || (kind >= 19 && kind <= 23);
    EXPECT_EQ(createReward({RewardKind{kind}, 1}) != nullptr, isKnown) << kind;
  }
}

TEST_F(Result, ALossShowsTheLoserAndAdviceThatLeadsAway) {
  // With nothing worn the first advice is to gear up, which is what makes the confirm button lead
  // to the bag at the end.
  model().bag.bodyItems.clear();
  watch("@lostDuel", SceneId::TrialTower);
  tap("btn_skip");
  const auto* loser = dynamic_cast<ActionSprite*>(layout("fight_result.map")->node("reward2")->children().at(0));
  EXPECT_EQ(loser->coatId(), 25);
  // The loser appears in black and has its own colours back within 0.6 seconds, so the first check
  // must come before the wait.
  EXPECT_EQ(loser->childByTag(1)->color(), engine::color::black);
  wait(0.6);
  EXPECT_EQ(loser->childByTag(1)->color(), engine::color::white);
  EXPECT_TRUE(isShown("fail_layer") && !isShown("win_layer") && Utility::isSpriteGray(nodeNamed("bg0")));
  EXPECT_THAT(texts(), testing::IsSupersetOf({" 780 ~ 1050", " 640 ~ 910", "Gear up"}));

  tap("btn_confirm");
  settle();
  // The advice decides the destination, not the trial tower from which the fight was started.
  EXPECT_EQ(returnedTo, SceneId::Bag);
}

TEST_F(Result, AdviceFollowsWhatThePlayerLacks) {
  using enum Advice;
  struct Row {
    int level, set;
    std::vector<int> worn, skills;
    SceneId origin;
    std::vector<Advice> advice;
  };
  // Positions -1 to -8 lie in set 0. In the skill lists -1 is an empty place while 0 counts as a
  // skill, so `five` holds five skills and `four` four.
  const std::vector<int> all{-1, -2, -3, -4, -5, -6, -7, -8}, five{0, 1, 2, 3, 4, -1}, four{3, 5, 9, 11, -1, -1};
  // One worn item is enough at level 2. At level 7 with set 1, the third row fails because -1
  // belongs to the other set and -19 is not counted, leaving four; the fourth row has -18 instead
  // and passes with five. Hiring mercenaries replaces improving skills from level 20 on, but only
  // after an atlas stage: level 19, or level 20 in the arena, still gets the skills.
  const Row table[] = {
      {2, 0, {}, five, SceneId::Arena, {WearEquipment}},
      {2, 0, {-1}, five, SceneId::Arena, {Forge, ImproveSkills}},
      {7, 1, {-1, -11, -12, -13, -14, -19}, four, SceneId::Arena, {WearEquipment, LearnSkills}},
      {7, 1, {-11, -12, -13, -14, -18}, four, SceneId::Arena, {LearnSkills}},
      {19, 0, all, five, SceneId::AtlasLevel, {Forge, ImproveSkills}},
      {20, 0, all, five, SceneId::AtlasLevel, {Forge, HireMercenaries}},
      {20, 0, all, five, SceneId::Arena, {Forge, ImproveSkills}},
  };
  store("@lostDuel");
  for (const Row& row : table) {
    setVariables({{"level", row.level}, {"equidx", row.set}});
    // Skills are taken from the first hero of the stored fight, whereas level and set are
    // variables and the worn items come from the bag.
    stored().vHeroList1[0].vSkillList = row.skills;
    model().bag.bodyItems.clear();
    for (int position : row.worn) {
      EmhEquipment item;
      item.iPos = position;
      model().bag.bodyItems.push_back(shareItem(item));
    }
    EXPECT_EQ(BattleFailedHelpCore::calculate(row.origin), row.advice) << "row " << &row - table;
  }
}

TEST_F(Result, ThereIsNoNextStageBeyondTheMap) {
  // With 18 chapters open, 17 is the last one: 17:48 still has a successor, 17:49 has none.
  // Opening 40 chapters does not help 20:49, since the map itself ends there. A level of -1 stands
  // for no chosen stage.
  const std::tuple<int, int, int, bool> table[] = {{18, 16, 44, true}, {18, 17, 48, true},  {18, 17, 49, false},
                                                   {18, 18, 0, false}, {18, -1, -1, false}, {40, 20, 49, false},
                                                   {40, 39, 0, false}};
  for (const auto& [openChapters, chapter, level, hasNext] : table) {
    g_atlas_iMaxMap = openChapters;
    chooseStage(chapter, level);
    EXPECT_EQ(hasNextFight(SceneId::AtlasLevel), hasNext) << chapter << ":" << level;
  }
}

TEST_F(Result, NextAdvancesTheStageOnceAndTheNewFightOpens) {
  chooseStage(0, 9);
  model().atlas.maxAtlasId = 1;
  model().tutorial.teachStatus = 5;
  watch("@wonDuel", SceneId::AtlasLevel);
  EXPECT_EQ(textOf("atlas_bg"), "1:10");
  skip();
  EXPECT_THAT(popups, ElementsAre(std::pair(LayerId::TaskGuide, 0)));

  // The first request is refused, which leaves a prompt to dismiss before the button can be tapped
  // again.
  server.answerNext("atlas.fight", {{"ret", 8}});
  tap("btn_next");
  settle();
  dismiss();
  tap("btn_next");
  settle();
  ASSERT_EQ(server.received("atlas.fight").size(), 2);
  // Stage 0:9 is followed by 1:0, sent as 1 * 100 + 0 = 100. Had the refused attempt already moved
  // the stage on, this second request would ask for 101.
  EXPECT_EQ(lastRequest("atlas.fight").begin()->value.getOr(0), 100);
  EXPECT_EQ(textOf("atlas_bg"), "2:1");
  EXPECT_TRUE(battleRun::exists() && !shown<BattleLayer>()->isBattleOver());

  // Makes 1:0, the stage just fought, the furthest one reached. The next tap is then turned down
  // locally and the request count stays at 2.
  model().atlas.maxAtlasId = 1;
  model().atlas.maxLevelId = 0;
  skip();
  tap("btn_next");
  settle();
  EXPECT_EQ(server.received("atlas.fight").size(), 2) << "stage 101 has not been reached";
  EXPECT_EQ(popups.size(), 1) << "the tip is shown until it is followed";
}

TEST_F(Result, TheTowerIsSharedAndFoughtOn) {
  model().tower.iCurFloor = 37;
  model().tower.floor = 38;
  model().tutorial.teachStatus = 5;
  watch("@wonDuel", SceneId::TrialTower);
  skip();
  tap("btn_share");
  // Sharing hides the win layer at once and brings it back within half a second, by which time the
  // Java side has been called exactly once.
  EXPECT_FALSE(isShown("win_layer"));
  wait(0.5);
  EXPECT_TRUE(isShown("win_layer"));
  EXPECT_EQ(javaSide().calls("facebookShare").size(), 1);

  server.answerNext("tower.fight", R"({"bat": "@lostMonsterFight", "info": {"floor": 38}})");
  tap("btn_next");
  settle();
  EXPECT_EQ(textOf("flag_tower"), "38");
  skip();
  BattleLayer& lost = *shown<BattleLayer>();
  EXPECT_TRUE(lost.getTryAgainVisible() && !isShown("btn_next"));
  // No layout has a button for trying again, so the battle is asked directly, as a button would.
  lost.handleTryAgain();
  settle();
  // One request came from the next button and one from trying again.
  EXPECT_EQ(server.received("tower.fight").size(), 2);
}

TEST_F(Result, AnArenaWinnerMayWriteToTheLoserAndShameThem) {
  store("@wonDuel");
  stored().iBackSceneId = 137;
  stored().sEnemyName = "Morgana";
  model().arenaNew.shameDiamond = 20;
  watch(SceneId::ArenaNew);
  skip();
  // The scene to return to is used up by the time the result is shown.
  EXPECT_EQ(stored().iBackSceneId, -1);

  tap("btn_msg");
  settle();
  EXPECT_THAT(popups, ElementsAre(std::pair(LayerId::WriteMail, 1)));
  EXPECT_EQ(draftName, "Morgana");

  tap("btn_shame");
  wait(0.5);
  // The question names the price from the model and the loser; the command goes out only after it
  // is confirmed.
  EXPECT_THAT(texts(), testing::Contains(word("confirmWord.plist", "is_battle_shame", 20, "“Morgana”")));
  confirm();
  settle();
  EXPECT_EQ(server.receivedCommands().back(), "arena1.shame");
  // Old prompts are cleared so that the warning read below comes from the second tap.
  clearPrompts();
  stored().isShamed = true;
  tap("btn_shame");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "battle_shame_over"));
}

TEST_F(Result, ClearingTheSecondChapterStartsTheGuideToTheBossRooms) {
  // Marks the next-stage tip as done; otherwise it would be recorded in `popups` next to the
  // lesson.
  DataBase::saveCompleteQuickNextStageTips();
  setVariables({{"atlas", 200}});
  chooseStage(1, 14);
  watch("@wonDuel", SceneId::AtlasLevel);
  skip();
  EXPECT_THAT(popups, ElementsAre(std::pair(LayerId::Teach, 8)));

  // The end of the lesson, not a button, leads back to the atlas.
  fire(event::finishTeachTeamAtlas);
  settle();
  EXPECT_EQ(returnedTo, SceneId::Atlas);
}

namespace {

/// With the mail writer itself, which the other tests stand in for.
class ResultWithWriter : public Battle {};

TEST_F(ResultWithWriter, TheWinnersWordsAreWrittenToTheLoserAndSentWithTheFight) {
  store("@wonDuel");
  stored().iBackSceneId = 137;
  stored().sEnemyName = "Morgana";
  watch(SceneId::ArenaNew);
  skip();
  tap("btn_msg");
  settle();
  ASSERT_NE(shown<WriteMailLayer>(), nullptr);
  // The receiver's edit box must be the first child of its background, as the cast is not checked
  // before use.
  const auto* receiver = dynamic_cast<EditBox*>(nodeNamed("input_bg")->children().front());
  EXPECT_EQ(receiver->text(), "Morgana");
  EXPECT_FALSE(receiver->editable());
  EXPECT_EQ(textOf("lab_input_limit"), "100/100");
  tap("bg_mail_content");
  type("Well fought");
  tap("btn_send");
  settle();
  // The words travel as an arena command with the id of the fight's record, not as ordinary mail.
  EXPECT_EQ(lastRequest("arena1.msg"),
            (sfs::Object{{"recid", client().arenaNew.lastRecordId}, {"msg", "Well fought"}}));
  EXPECT_EQ(shown<WriteMailLayer>(), nullptr);
}

}  // namespace
