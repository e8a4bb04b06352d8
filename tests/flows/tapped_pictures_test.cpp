// What a screen shows after a tap, a reply or a prompt, which no layout of its own lists, reads no picture file on the
// main thread: the loaders of the start screen, of home and of the screen read it ahead, or the screen waits for a
// decoder thread. Each test starts where nothing has read those pictures yet.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

#include <algorithm>

#include "battle/scene/battle_role.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "platform/engine/render/texture_cache.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "screens/growth/coat/coat_evo_attr_layer.h"
#include "screens/growth/star/star_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/shop/activity/activity_layer.h"
#include "startup/menu/server_list_layer.h"
#include "tests/support/game/first_screens.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"
#include "widgets/rewards.h"

namespace {

/// The names of the picture files read on the main thread since `before` of them were, for a message.
std::string readSince(std::size_t before) {
  const engine::TextureCache& pictures = engine::textureCache();
  const std::size_t read = pictures.filesReadInPlace() - before;
  return fmt::format("{}", fmt::join(std::span(pictures.namesReadInPlace()).last(read), ", "));
}

using WayIn = FirstScreens;
using HomeTaps = Veteran;
using FightEnd = SignedIn;

// From the logos through the server list into home, with a message box, a banner and a gain over it: the start screen
// reads its own pictures and the prompts' before it shows them, the server list's loader its rows, and the leader on
// the arena, whom the server's switches name after home's loader has run, comes once a decoder thread has read him.
TEST_F(WayIn, FromTheLogosToThePromptsOverHomeNoPictureIsReadOnTheMainThread) {
  engine::textureCache().keepNamesReadInPlace();
  launch();
  reachRoleList();
  enterOrCreateRole();
  ASSERT_TRUE(waitFor<HomeLayer>());
  settle();
  ASSERT_GT(model().systemBuff.leader.uid, 0) << "the sample has no leader to show";
  Utility::showWarningWithKey("battle_msg_over");
  Utility::showInfo("A banner");
  Utility::showGetItem(RewardType::Gold, 120);
  wait(1);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), 0u) << readSince(0);
  EXPECT_TRUE(nodeNamed("btn_arena")->childByTag(100)) << "the leader is not shown";
}

// The bag's details of an item and its other sets, the forge's marks and effects: read by home's loader and the
// screens' own, none where they are tapped.
TEST_F(HomeTaps, TheBagsDetailsAndSetsAndTheForgesMarksAreReadAheadOfTheirTaps) {
  engine::textureCache().keepNamesReadInPlace();
  const std::size_t before = engine::textureCache().filesReadInPlace();
  open(LayerId::Bag);
  tap("bag_1");
  settle();
  wait(0.5);
  tap("ItemInfoLayer/btn_close");
  tap("BagLayer/btn_equ1");
  wait(1);
  tap("BagLayer/btn_close");
  open(LayerId::Forge);
  tap("btn_equIcon1");
  wait(1);
  EXPECT_TRUE(shown<ForgeNewLayer>());
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
}

// The events' trade fair draws its souls' flames and level plates at once, and the forge's combining its views' buttons
// as one is chosen: read before the tap that shows them.
TEST_F(HomeTaps, TheTradeFairsSoulsAndTheForgesCombiningAreReadAheadOfTheirTaps) {
  engine::textureCache().keepNamesReadInPlace();
  const std::size_t before = engine::textureCache().filesReadInPlace();
  tap("btn_activity");
  ASSERT_TRUE(waitFor<ActivityLayer>());
  wait(1);
  tap(sandbox::showing("Trade Fair"));
  settle();
  wait(1);
  // Its last line takes a soul of level 3.
  EXPECT_TRUE(std::ranges::any_of(texts(), [](const std::string& text) { return text == "lv: 3"; }))
      << sandbox::describeTree();
  tap("ActivityLayer/btn_close");
  settle();
  open(SceneId::Forge);
  tap(sandbox::showing("Combine"));
  settle();
  wait(1);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
}

/// The veteran on home, with the tutorial's first overlay over it at its first step.
class TutorialSteps : public Veteran {
 protected:
  TutorialSteps() {
    engine::textureCache().keepNamesReadInPlace();
    before = engine::textureCache().filesReadInPlace();
    TeachLayer::resetTeachIndex();
    openPopupOn(*shown<HomeLayer>(), LayerId::Teach, PopupOpenStyle::Plain, 0);
    settle();
  }

  static std::string stepOnShow() {
    const TeachLayer* overlay = shown<TeachLayer>();
    return overlay ? overlay->layoutName() : "";
  }

  std::size_t before = 0;
};

// A step of the tutorial that takes the place of the one on show, in the same overlay, was read as that one showed.
TEST_F(TutorialSteps, AStepThatFollowsInTheSameOverlayWasReadAsTheOneBeforeShowed) {
  for (const std::string_view step : {"teach1_01.map", "teach1_02.map"}) {
    ASSERT_EQ(stepOnShow(), step);
    wait(0.5);
    tap(shown<TeachLayer>());
    settle();
  }
  EXPECT_EQ(stepOnShow(), "teach1_04_2.map");
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
}

// What moves the tutorial on while the next step's pictures are still coming moves on from that step once it is shown.
TEST_F(TutorialSteps, WhatMovesOnBeforeTheNextStepsPicturesAreInMovesOnFromItOnceShown) {
  // Within one frame: on twice, to the step whose pictures were just asked for, and on from it, which opens the bag.
  for (int move = 0; move < 3; ++move) shown<TeachLayer>()->handleNextStep();
  EXPECT_TRUE(waitFor<BagLayer>());
  EXPECT_EQ(client().tutorial.teachIndex, 3);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
}

// A star lit with its sparks, a coat's new roll with the arrows of what it changed: read ahead by the screens' loaders,
// or by a decoder thread as the effect starts, none where the reply draws them.
TEST_F(HomeTaps, TheStarsFireAndACoatsRollReadNoPictureWhereTheirRepliesDrawThem) {
  engine::textureCache().keepNamesReadInPlace();
  const std::size_t before = engine::textureCache().filesReadInPlace();
  open(SceneId::Star);
  ASSERT_TRUE(waitFor<StarLayer>());
  wait(1);
  tap("StarLayer/btn_fire");
  wait(3);
  const std::optional<sandbox::PopupOpening> coat = sandbox::prepareRoute(driver, server, LayerId::CoatEvoAttr);
  ASSERT_TRUE(coat);
  open(LayerId::CoatEvoAttr, coat->argument);
  ASSERT_TRUE(waitFor<CoatEvoAttrLayer>());
  wait(1);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
  // The confirmation's own pictures are the start screen's to read, which this player has passed by.
  tap("btn_activate");
  wait(0.5);
  const std::size_t confirmed = engine::textureCache().filesReadInPlace();
  tap("NotificationLayer/btn_confirm");
  wait(2);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), confirmed) << readSince(confirmed);
}

// A fight's loader reads the numbers that float up from its fighters and the panel at its end, with the rewards that
// the record names: a skip straight to it reads nothing.
TEST_F(FightEnd, AFightsNumbersAndResultPanelAreReadByItsLoader) {
  engine::textureCache().keepNamesReadInPlace();
  // From the world map, whose fights end on the panel.
  const std::optional<RouteArgument> argument = sandbox::prepareRoute(driver, server, SceneId::Battle);
  ASSERT_TRUE(argument);
  openScene(SceneId::Battle, SceneId::Atlas, *argument);
  ASSERT_TRUE(waitUntil([] { return isShown("btn_skip"); }));
  const std::vector<std::string> strips = EmhBattleRole::valuePictures();
  EXPECT_TRUE(std::ranges::none_of(strips, [](const std::string& strip) {
    return engine::textureCache().readsInPlace(Utility::findResource(folder::language, strip));
  }));
  // The fight's own clips go on until the finger lifts.
  const std::optional<Point> skip = Target("btn_skip").resolve();
  ASSERT_TRUE(skip);
  driver.press(*skip);
  const std::size_t before = engine::textureCache().filesReadInPlace();
  driver.release();
  ASSERT_TRUE(waitUntil([] { return isShown("btn_close"); }));
  wait(1);
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), before) << readSince(before);
}

}  // namespace
