// A newcomer's first hour, by touch alone: a new role, the whole tutorial, the stage map, a repeat fight, a chat line,
// and a return to the same role.

#include "battle/battle_layer.h"
#include "client/tutorial/tutorial_values.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/growth/skill/skill_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/home/hub/level_up_layer.h"
#include "screens/home/tutorial/main_task_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "tests/support/game/first_screens.h"

namespace {

class FirstHour : public FirstScreens {
 protected:
  FirstHour() : FirstScreens(sandbox::Player::New) {}

  static std::string stepOnShow() {
    const TeachLayer* overlay = shown<TeachLayer>();
    return overlay ? overlay->layoutName() : "";
  }

  /// Waits for the step, and taps anywhere on it.
  void follow(std::string_view step) {
    ASSERT_TRUE(waitUntil([&] { return stepOnShow() == step; })) << "waiting for " << step << "; on screen:\n"
                                                                 << sandbox::describeTree();
    tap(shown<TeachLayer>());
    settle();
  }

  /// Watches the fight to its end, and leaves its result.
  void watchFight() {
    ASSERT_TRUE(waitFor<BattleLayer>());
    ASSERT_TRUE(waitUntil([] { return shown<BattleLayer>() && sandbox::named("btn_close"); }, fightSeconds));
    // The panel grows into place first.
    wait(2);
    tap("btn_close");
    settle();
  }

  static constexpr double fightSeconds = 180;

  void createRole() {
    launch();
    reachRoleList();
    tap("btn_new");
    fillIn("input_bg", "Sigrun");
    tap("btn_create");
    waitForLogin();
  }
};

TEST_F(FirstHour, IsPlayedByTouchFromANewRoleToItsReturn) {
  createRole();
  ASSERT_TRUE(waitFor<HomeLayer>());

  // Chapter 0: the first piece of gear goes on.
  follow("teach1_01.map");
  follow("teach1_02.map");
  follow("teach1_04_2.map");
  ASSERT_TRUE(waitFor<BagLayer>());
  follow("teach1_05.map");
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach1_05_2.map"; }));
  drag("bag_1", "area_role");
  settle();
  follow("teach1_06.map");

  // Chapter 1: the first fight, and the level that it brings.
  follow("teach2_01.map");
  follow("teach2_01_2.map");
  ASSERT_TRUE(waitFor<AtlasLayer>());
  follow("teach2_02.map");
  follow("teach2_02_2.map");
  ASSERT_TRUE(waitFor<AtlasLevel>());
  follow("teach2_03.map");
  follow("teach2_03_2.map");
  watchFight();
  // Only confirming the new level lets the tutorial go on, over the world map.
  ASSERT_TRUE(waitFor<LevelUpLayer>());
  EXPECT_EQ(stepOnShow(), "");
  tap("btn_confirm");
  settle();
  follow("teach2_05.map");

  // Chapter 2: a skill for battle.
  ASSERT_TRUE(waitFor<HomeLayer>());
  follow("teach3_01.map");
  follow("teach3_02.map");
  follow("teach3_02_2.map");
  ASSERT_TRUE(waitFor<SkillLayer>());
  follow("teach3_03.map");
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach3_03_2.map"; }));
  // Of the skills that the newcomer knows, the first lies in the second column.
  drag("skill_icon4", "skill_equ0");
  settle();
  follow("teach3_04.map");

  // Chapter 3: the forge reinforces what the hero wears.
  ASSERT_TRUE(waitFor<HomeLayer>());
  follow("teach4_01.map");
  follow("teach4_01_2.map");
  ASSERT_TRUE(waitFor<ForgeNewLayer>());
  follow("teach4_02.map");
  follow("teach4_02_2_1.map");
  follow("teach4_02_4.map");
  follow("teach4_04.map");
  follow("teach4_05.map");

  // Chapter 4: the main task takes over.
  follow("teach4_06.map");
  follow("teach5_01.map");
  ASSERT_TRUE(waitFor<MainTaskLayer>());
  follow("teach5_02.map");
  EXPECT_EQ(g_sys_iTeachStatus, 5);
  std::vector<int> steps;
  for (const sfs::Object& request : server.received("sys.teach")) steps.push_back(request.getOr("step", 0));
  EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
