// The tutorial's overlay, the main task panel and its jumps, by touch.

#include <typeindex>

#include "battle/battle_layer.h"
#include "client/atlas/atlas.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/main_task/main_task.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/boss/atlas_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_new_layer.h"
#include "screens/growth/skill/skill_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/home/tutorial/main_task_layer.h"
#include "screens/home/tutorial/task_guide_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/home/tutorial/teach_pointer.h"
#include "screens/home/tutorial/teach_steps.h"
#include "tests/support/game/game.h"
#include "ui/screen/staged_build.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The veteran, sent back to the start of the tutorial.
class Tutorial : public SignedIn {
 protected:
  Tutorial() {
    model().tutorial.teachStatus = 0;
    model().tutorial.teachIndex = 0;
  }

  void comeHome() {
    engine::director().replaceScene(HomeLayer::scene());
    settle();
    wait(1);
    wait(0.5);
  }

  static std::string stepOnShow() {
    const TeachLayer* overlay = shown<TeachLayer>();
    return overlay ? overlay->layoutName() : "";
  }

  /// Taps the overlay somewhere that no screen below has a button.
  void tapOverlay() {
    tap(shown<TeachLayer>());
    settle();
    wait(0.5);
  }
};

TEST_F(Tutorial, LeadsThroughTheBagToTheFirstFight) {
  comeHome();
  EXPECT_EQ(stepOnShow(), "teach1_01.map");
  tapOverlay();
  EXPECT_EQ(stepOnShow(), "teach1_02.map");
  tapOverlay();
  EXPECT_EQ(stepOnShow(), "teach1_04_2.map");
  tapOverlay();

  // The bag opens at once in the tutorial, and the next step lies over it, naming what to put on.
  ASSERT_TRUE(waitFor<BagLayer>());
  waitUntil([] { return stepOnShow() == "teach1_05.map"; });
  EXPECT_EQ(shown<TeachLayer>()->parent(), shown<BagLayer>());
  const ItemRef first = client().bag.getItemByPos(0);
  ASSERT_TRUE(first);
  EXPECT_THAT(textOf("lab_word"), testing::HasSubstr(first->sName));
  EXPECT_THAT(textOf("lab_word"), testing::Not(testing::HasSubstr("@")));
  tapOverlay();

  // This step waits for the equipment to go on: a touch reaches the bag, and the overlay stays.
  EXPECT_EQ(stepOnShow(), "teach1_05_2.map");
  TeachLayer* waiting = shown<TeachLayer>();
  tap(waiting);
  settle();
  EXPECT_EQ(stepOnShow(), "teach1_05_2.map");
  EXPECT_THAT(server.received("sys.teach"), IsEmpty());

  receive("equ.equip", R"({"pos": 0, "bpos": -1})");
  EXPECT_THAT(server.received("sys.teach"), ElementsAre(sfs::Object{{"step", 1}}));
  EXPECT_EQ(stepOnShow(), "teach1_06.map");
  tapOverlay();

  // The bag closes with its step, and the home screen starts the next chapter.
  EXPECT_FALSE(shown<BagLayer>());
  EXPECT_EQ(client().tutorial.teachStatus, 1);
  waitUntil([] { return stepOnShow() == "teach2_01.map"; });
  EXPECT_EQ(shown<TeachLayer>()->parent(), HomeLayer::current());
}

TEST_F(Tutorial, OpensOneOverlayAtATime) {
  comeHome();
  ASSERT_EQ(stepOnShow(), "teach1_01.map");
  // Two more checks, in one frame, while one is up: nothing more opens, now or later.
  Utility::checkTeach(*HomeLayer::current());
  Utility::checkTeach(*HomeLayer::current());
  frames(3);
  EXPECT_THAT(sandbox::allShown<TeachLayer>(), SizeIs(1));

  // Nor while the tutorial's fight runs, until its level-up notice lets the tutorial go on.
  // A step's overlay has no button of its own to close it: it goes as a step that has ended does.
  shown<TeachLayer>()->handleClose();
  EXPECT_FALSE(client().tutorial.isTeaching);
  model().tutorial.isStopTeach = true;
  Utility::checkTeach(*HomeLayer::current());
  frames(3);
  EXPECT_FALSE(shown<TeachLayer>());
  model().tutorial.isStopTeach = false;
}

TEST_F(Tutorial, AHintOpensItsScreensHelpAndLeavesTheNextGuideAtItsStart) {
  model().tutorial.teachStatus = 5;
  open(LayerId::Bag);
  BagLayer* bag = waitFor<BagLayer>();
  ASSERT_TRUE(bag);
  for (const auto& [helpType, file, opensHelp] : {std::tuple{1, "teach_help_lr.map", true},
                                                  {18, "teach_help_decompose.map", true},
                                                  {25, "teach_help_ll.map", false}}) {
    DataBase::saveHelpAutoPopup(helpType, HelpPopup::due);
    Utility::checkTeachHelp(*bag, helpType);
    waitUntil([] { return shown<TeachLayer>() != nullptr; });
    EXPECT_EQ(stepOnShow(), file);
    EXPECT_EQ(client().tutorial.teachStatus, 7);
    tapOverlay();
    EXPECT_FALSE(shown<TeachLayer>()) << helpType;
    EXPECT_EQ(client().tutorial.teachIndex, 0) << helpType;
    EXPECT_EQ(shown<UILayer>() != bag, opensHelp) << helpType;
    while (shown<UILayer>() != bag) shown<UILayer>()->handleClose();
    frames(1);
    // It shows once only.
    Utility::checkTeachHelp(*bag, helpType);
    frames(3);
    EXPECT_FALSE(shown<TeachLayer>()) << helpType;
  }
}

TEST_F(Tutorial, TheForgeStepsReinforceTheFirstPieceOfTheSetThatIsWorn) {
  // The second set is worn, whose first piece lies at -11.
  setVariables({{"equidx", 1}});
  model().tutorial.teachStatus = 3;
  model().tutorial.teachIndex = 2;
  open(LayerId::Forge);
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach4_02.map"; }));
  tapOverlay();
  EXPECT_EQ(stepOnShow(), "teach4_02_2_1.map");
  tapOverlay();
  EXPECT_EQ(stepOnShow(), "teach4_02_4.map");
  tapOverlay();
  EXPECT_EQ(lastRequest("equ.reinforce1"), (sfs::Object{{"pos", -11}}));
}

// A screen's dear parts come in the frames after its layout; the step that opens with the screen opens over them.
TEST_F(Tutorial, AStepThatOpensWithItsScreenOpensOnceTheScreenIsWhole) {
  struct Case {
    int chapter, index;
    LayerId id;
    UILayer* (*screen)();
    const char *pointed, *step;
  };
  const Case forge{
      3, 2, LayerId::Forge, []() -> UILayer* { return built<ForgeNewLayer>(); }, "btn_equIcon1", "teach4_02.map"};
  const Case skills{
      2, 3, LayerId::Skill, []() -> UILayer* { return built<SkillLayer>(); }, "skill_icon4", "teach3_03.map"};
  for (const Case& each : {forge, skills}) {
    model().tutorial.teachStatus = each.chapter;
    model().tutorial.teachIndex = each.index;
    openPopup(each.id);
    for (int frame = 0; frame < 30 && !client().tutorial.isTeaching; ++frame) frames(1);
    UILayer* screen = each.screen();
    ASSERT_TRUE(screen) << each.step;
    EXPECT_GT(screen->node(each.pointed)->childCount(), 0) << each.pointed;

    settle();
    EXPECT_EQ(stepOnShow(), each.step);
    EXPECT_EQ(shown<TeachLayer>()->parent(), screen);
    EXPECT_FALSE(screen->getTouch(screen->node("btn_close"))->getIsEnabled()) << each.step;
    shown<TeachLayer>()->handleClose();
    screen->handleClose();
    settle();
  }
}

TEST_F(Tutorial, TheGuideToTheBossRoomsLeadsFromTheFightThatOpensThemIntoTheFirstBossRooms) {
  // The fight at the end of the first chapter, won for the first time, opens its boss rooms.
  model().tutorial.teachStatus = teach::finished;
  setVariables({{"atlas", 114}});
  model().atlas.currentAtlasId = 1;
  model().atlas.currentLevelId = 14;
  open(SceneId::AtlasLevel);
  wait(2);
  tap("btn_level15");
  BattleLayer* battle = waitFor<BattleLayer>();
  ASSERT_TRUE(battle);
  EXPECT_EQ(DataBase::readTeachTeamAtlas(client().session.iCurUid), 1);
  tap("btn_skip");
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach_team_atlas_01.map"; }, 120));
  EXPECT_EQ(client().tutorial.teachStatus, teach::bossRooms);

  // Its first step takes the player from the result to the world map, whose second points at the first boss.
  tapOverlay();
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach_team_atlas_02.map"; }));
  TeachLayer* overlay = shown<TeachLayer>();
  EXPECT_EQ(overlay->parent(), shown<AtlasLayer>());
  EXPECT_EQ(overlay->pointedNode(), "boss0");
  ASSERT_NE(screenBelowNaming(*overlay, "boss0"), nullptr);

  // ... and taps it: the first chapter's rooms open over the map, and a party can be made there.
  tapOverlay();
  ASSERT_TRUE(waitFor<AtlasBossLayer>());
  EXPECT_FALSE(shown<TeachLayer>());
  EXPECT_EQ(DataBase::readTeachTeamAtlas(client().session.iCurUid), 2);
  EXPECT_EQ(lastRequest("sr.roomtype"), (sfs::Object{{"map", 1}}));
  tap("btn_newteam");
  settle();
  EXPECT_TRUE(server.received("room.createroom").size() == 1);
  EXPECT_TRUE(isShown("layer_team"));

  // The guide is over: the world map no longer starts it.
  tap("AtlasBossLayer/btn_close");
  open(SceneId::Atlas, SceneId::None, MapEntry::Plain);
  wait(1);
  EXPECT_FALSE(shown<TeachLayer>());
}

TEST_F(Tutorial, TheGuidesTapOnTheFirstBossOpensWhicheverRoomsTheServerHoldsForIt) {
  model().tutorial.teachStatus = teach::finished;
  setVariables({{"atlas", 200}});
  const std::string acrossServers = R"({"!push": {"sr.subscribe": {"@": "serverRooms", "ret": 0}}})";
  for (const auto& [answer, mercenaries, opened] :
       {std::tuple{std::string(), false, std::type_index(typeid(AtlasBossLayer))},
        {acrossServers, false, std::type_index(typeid(AtlasServerBossLayer))},
        {acrossServers, true, std::type_index(typeid(AtlasServerBossNewLayer))}}) {
    DataBase::saveTeachTeamAtlas(client().session.iCurUid, 1);
    model().systemBuff.mer = mercenaries;
    if (!answer.empty()) server.answerNext("sr.roomtype", answer);
    open(SceneId::Atlas, SceneId::None, MapEntry::Plain);
    ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach_team_atlas_02.map"; }));
    tapOverlay();
    const BossRoomLayer* room = waitFor<BossRoomLayer>();
    ASSERT_TRUE(room);
    EXPECT_EQ(std::type_index(typeid(*room)), opened);
    EXPECT_FALSE(shown<TeachLayer>());
  }
}

/// The veteran on the home screen, with a task of the server's.
class MainTask : public Veteran {
 protected:
  MainTaskLayer* openPanel(std::string_view task) {
    // A part of the scene still to come, such as home's, may ask for the task and take the answer meant for the panel.
    EXPECT_TRUE(waitUntil([] { return !staged::hasPartsLeft(*engine::director().runningScene()); }));
    settle();
    server.answerNext("task.init", fmt::format(R"({{"task": {{"@": "mainTask", {}}}}})", task));
    model().mainTask.needInit = true;
    open(LayerId::MainTask);
    return waitFor<MainTaskLayer>();
  }
};

TEST_F(MainTask, ShowsTheTaskItsProgressAndItsRewards) {
  MainTaskLayer* panel = openPanel(R"("cnt1": 2, "cnt2": 5, "rew2": 90001, "qty2": 1)");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(client().mainTask.panelOpen);
  EXPECT_THAT(textOf("lab_target"), testing::HasSubstr("Clear the stage (2/5)"));
  EXPECT_EQ(textOf("btn_lab_task"), word("mainTaskWord.plist", "btnTaskRecv"));
  // A bundle of the box range has nothing to show.
  EXPECT_EQ(panel->getTouch(100), nullptr);

  receive("task.getinfo", R"({"cnt1": 4})");
  EXPECT_THAT(textOf("lab_target"), testing::HasSubstr("(4/5)"));

  tap(panel->node("btn_close"));
  settle();
  EXPECT_FALSE(client().mainTask.panelOpen);
  EXPECT_THAT(firedEvents(), testing::Contains("maintask_view_close"));
}

TEST_F(MainTask, AFinishedTaskIsClaimedAndTheLastOneSaysSo) {
  ASSERT_TRUE(openPanel(R"("fin": true, "rew1": 10001, "qty1": 3)"));
  EXPECT_EQ(textOf("btn_lab_task"), word("mainTaskWord.plist", "btnTaskComplete"));

  server.answerNext("task.reward", "{}");
  tap("btn_task");
  settle();
  EXPECT_THAT(server.received("task.reward"), SizeIs(1));
  ASSERT_THAT(client().bag.openedBoxItems, SizeIs(1));
  EXPECT_EQ(client().bag.openedBoxItems[0].id, 10001);
  EXPECT_EQ(client().bag.openedBoxItems[0].num, 3);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "main_task_finish"));
  confirm();
  settle();
  EXPECT_FALSE(shown<MainTaskLayer>());
}

TEST_F(MainTask, JumpsToWhereTheTaskIsDone) {
  struct Row {
    std::string task;
    std::string scene;  ///< the scene that comes, or empty for one that stays
    std::string popup;  ///< the class of the pop-up that comes, or empty
    bool fights;
  };
  model().atlas.maxAtlasId = 1;
  model().atlas.maxLevelId = 5;
  const Row rows[] = {
      {R"("tartype": 4, "step": 3)", "", "BagLayer", false},
      {R"("tartype": 4, "step": 4)", "", "ForgeNewLayer", false},
      {R"("tartype": 1, "param": 103)", "", "", true},
      // Beyond the furthest stage, also in a later chapter whose level number is low: the stage map instead.
      {R"("tartype": 1, "param": 107)", "AtlasLevel", "", false},
      {R"("tartype": 1, "param": 301)", "AtlasLevel", "", false},
  };
  for (const Row& row : rows) {
    server.forgetReceived();
    ASSERT_TRUE(openPanel(row.task)) << row.task;
    tap("btn_task");
    settle();
    wait(1);
    EXPECT_FALSE(shown<MainTaskLayer>()) << row.task;
    EXPECT_EQ(server.received("atlas.fight").size(), row.fights ? 1u : 0u) << row.task;
    if (row.fights) {
      EXPECT_EQ(lastRequest("atlas.fight"), (sfs::Object{{"sel", 103}}));
      EXPECT_TRUE(sandbox::shown("BattleLayer")) << "the fight is not shown";
    }
    if (!row.popup.empty()) EXPECT_TRUE(sandbox::shown(row.popup)) << row.task;
    if (!row.scene.empty()) {
      EXPECT_EQ(client().atlas.currentAtlasId, 1) << row.task;
      EXPECT_EQ(client().atlas.currentLevelId, 5) << row.task;
    }
    engine::director().replaceScene(HomeLayer::scene());
    settle();
    model().mainTask.jumpPending = false;
  }
}

TEST_F(MainTask, ARefusedStageFightLeavesNoJumpBehind) {
  ASSERT_TRUE(openPanel(R"("tartype": 1, "param": 0)"));
  server.answerNext("atlas.fight", {{"ret", 3}});
  tap("btn_task");
  settle();
  clearPrompts();
  EXPECT_FALSE(client().mainTask.jumpPending);
  // The next fight, of whatever screen, is not taken for the task's.
  receive("atlas.fight");
  EXPECT_TRUE(shown<HomeLayer>());
}

TEST_F(MainTask, TheGuideOnTheResultGoesAtTheFirstTouchAndPassesItOn) {
  show(createScreen<TaskGuideLayer>(0));
  ASSERT_TRUE(shown<TaskGuideLayer>());
  tap(shown<TaskGuideLayer>());
  frames(2);
  EXPECT_FALSE(shown<TaskGuideLayer>());
  EXPECT_FALSE(createScreen<TaskGuideLayer>(1));

  EXPECT_FALSE(TaskGuideLayer::readCompleteQuickNextStageTips());
  TaskGuideLayer::saveCompleteQuickNextStageTips();
  EXPECT_TRUE(TaskGuideLayer::readCompleteQuickNextStageTips());
}

}  // namespace
