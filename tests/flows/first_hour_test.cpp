// A newcomer's first hour, by touch alone: a new role, the whole tutorial, the stage map, a repeat fight, a chat line,
// and a return to the same role.

#include "battle/battle_layer.h"
#include "client/tutorial/tutorial.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "platform/engine/text/edit_box.h"
#include "sandbox/host/driver/ledger.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/adventure/atlas/atlas_wipe.h"
#include "screens/growth/skill/skill_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/home/hub/level_up_layer.h"
#include "screens/home/tutorial/main_task_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "tests/support/game/first_screens.h"

namespace {

class FirstHour : public FirstScreens {
 protected:
  FirstHour() : FirstScreens(sandbox::Player::New) {}

  sandbox::Ledger books{driver, server};

  static std::string stepOnShow() {
    const TeachLayer* overlay = shown<TeachLayer>();
    return overlay ? overlay->layoutName() : "";
  }

  /// Waits for the step, and taps anywhere on it.
  void follow(std::string_view step) {
    ASSERT_TRUE(waitUntil([&] { return stepOnShow() == step; })) << "waiting for " << step << "; on screen:\n"
                                                                 << sandbox::describeTree();
    // A step that points at one button takes a tap there alone.
    Node* flag = sandbox::named("btn_flag");
    tap(flag ? flag : shown<TeachLayer>());
    settle();
  }

  /// A step that waits for the player's own move, which the screen below takes.
  void moveWhileShown(std::string_view step, const char* from, const char* to) {
    ASSERT_TRUE(waitUntil([&] { return stepOnShow() == step; })) << step;
    drag(from, to);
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
  moveWhileShown("teach1_05_2.map", "bag_1", "area_role");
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
  // Each notice that the fight brought, in turn, as after the fights before.
  confirmNewLevels();
  follow("teach2_05.map");

  // Chapter 2: a skill for battle.
  ASSERT_TRUE(waitFor<HomeLayer>());
  follow("teach3_01.map");
  follow("teach3_02.map");
  follow("teach3_02_2.map");
  ASSERT_TRUE(waitFor<SkillLayer>());
  follow("teach3_03.map");
  // Of the skills that the newcomer knows, the first lies in the second column.
  moveWhileShown("teach3_03_2.map", "skill_icon4", "skill_equ0");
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
  EXPECT_EQ(client().tutorial.teachStatus, 5);
  std::vector<int> steps;
  for (const sfs::Object& request : server.received("sys.teach")) steps.push_back(request.getOr("step", 0));
  EXPECT_THAT(steps, testing::ElementsAre(1, 2, 3, 4, 5));

  // The task leads on to the furthest stage, and the stages of the first chapter follow one another.
  ASSERT_TRUE(waitFor<AtlasLevel>());
  for (int stage = 2; stage <= 10; ++stage) {
    tap(fmt::format("btn_level{}", stage));
    settle();
    watchFight();
    confirmNewLevels();
    ASSERT_TRUE(waitFor<AtlasLevel>()) << stage;
    wait(1);
  }
  EXPECT_EQ(client().getMyIntVar("atlas"), 100);
  EXPECT_LT(client().getMyIntVar("hp"), 200);
  // The experience carries over from level to level, and never outgrows the level's need.
  const int level = client().getMyIntVar("level");
  EXPECT_GT(level, 2);
  EXPECT_LT(client().getMyIntVar("exp"), valueAt(g_role_vExp, level - 1));

  // Of the first chapter only its boss is fought again, in one go.
  tap("btn_wipe10");
  ASSERT_TRUE(waitFor<AtlasWipe>());
  wait(1);
  tap("bg_choose1");
  tap("btn_wipe");
  settle();
  wait(5);
  EXPECT_THAT(server.received("atlas.repfight"), testing::Not(testing::IsEmpty()));
  tap("AtlasWipe/btn_close");
  settle();
  confirmNewLevels();
  tap("btn_close");
  settle();

  // Home, and a word to everybody.
  ASSERT_TRUE(waitFor<AtlasLayer>());
  wait(1);
  tap("btn_back");
  ASSERT_TRUE(waitFor<HomeLayer>());

  // Once, the helper shows where the day's business is told.
  ASSERT_TRUE(waitUntil([] { return stepOnShow() == "teach_helper.map"; }));
  const Point pointer = nodeNamed("btn_flag")->worldBox().centre();
  const Point helper = nodeNamed("btn_helper")->worldBox().centre();
  EXPECT_NEAR(pointer.x, helper.x, 1);
  EXPECT_NEAR(pointer.y, helper.y, 1);
  follow("teach_helper.map");
  ASSERT_TRUE(waitFor<HelperLayer>());
  follow("teach_energy.map");
  ASSERT_TRUE(waitFor<ContentLayer>());
  wait(1);
  tap("ContentLayer/btn_close");
  wait(1);
  tap("HelperLayer/btn_close");
  wait(1);
  tap("HomeTalkCloseLayer/btn_min");
  settle();
  tap(shown<EditBox>());
  type("Hello, world!");
  tap("btn_send");
  settle();
  EXPECT_TRUE(waitUntil([] {
    for (const std::string& text : texts()) {
      if (text.find("Hello, world!") != std::string::npos) return true;
    }
    return false;
  }));

  // The next run goes straight back to the same role, past its tutorial.
  relaunch();
  tapSignIn();
  waitForLogin();
  ASSERT_TRUE(waitFor<HomeLayer>());
  wait(2);
  EXPECT_EQ(client().getMyStrVar("nickname"), "Sigrun");
  EXPECT_EQ(client().tutorial.teachStatus, 5);
  EXPECT_FALSE(shown<TeachLayer>());
  EXPECT_THAT(books.takeFaults(), testing::IsEmpty()) << "every price and gain of the first hour arrived";
}

}  // namespace
