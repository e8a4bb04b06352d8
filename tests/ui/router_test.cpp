#include "ui/router/router.h"

#include "core/state/app_flags.h"
#include "platform/engine/render/texture_cache.h"
#include "tests/support/ui/stage.h"
#include "ui/prompt/wait_layer.h"
#include "ui/router/layout_files.h"
#include "ui/router/load_scene.h"
#include "ui/router/route_table.h"

namespace {

template <int kind>
struct Screen : UILayer {
  explicit Screen(const RouteArgument& given = {}) : argument(given) {}
  RouteArgument argument;
};
using Hall = Screen<0>;
using Cellar = Screen<1>;

struct Broken : UILayer {
  bool init() override { return false; }
};

class Router : public Stage {
 protected:
  Router() {
    routeTable().add<Hall>(SceneId::Home);
    routeTable().add<Cellar>(LayerId::Bag);
  }
};

TEST_F(Router, ASceneIsBuiltAfterItsPicturesHaveLoaded) {
  SceneId cameFrom = SceneId::None;
  routeTable()
      .add(SceneId::Atlas,
           [&](SceneId origin) {
             cameFrom = origin;
             EXPECT_TRUE(engine::textureCache().find("images/public/icon_close.png"));
             return Utility::createScene(createScreen<Cellar>());
           })
      .preloads([](PreloadList& list, SceneId) {
        list.addImages({"no such picture.png", "public/icon_close.png"});
      });

  openScene(SceneId::Atlas, SceneId::Home);
  EXPECT_TRUE(g_sys_isLoading);
  EXPECT_FALSE(g_sys_isBreakNetFlag);
  waitFor<Cellar>();
  EXPECT_EQ(cameFrom, SceneId::Home);
  EXPECT_FALSE(g_sys_isLoading);
  EXPECT_TRUE(g_sys_isBreakNetFlag);
}

TEST_F(Router, ASceneAskedForWhileAnotherLoadsHasTheLastWord) {
  routeTable().add(SceneId::Atlas, [](SceneId) -> Owned<Scene> {
    ADD_FAILURE() << "the overruled scene was built";
    return nullptr;
  });
  openScene(SceneId::Atlas);
  wait(0.55);
  openScene(SceneId::Home);
  wait(0.6);
  EXPECT_TRUE(g_sys_isLoading);
  waitFor<Hall>();
}

TEST_F(Router, ASceneThatCannotOpenLeavesTheGameUsable) {
  const Handle<Scene> current = &scene();
  openScene(SceneId::Manor);
  wait(2);
  EXPECT_EQ(current, &scene());

  openScene(SceneId::Manor, SceneId::Battle);
  const Handle<Hall> first = waitFor<Hall>();

  routeTable().add<Broken>(SceneId::Risk);
  openScene(SceneId::Risk);
  waitUntil([&] { return !first; });
  waitFor<Hall>();
}

TEST_F(Router, APopUpComesInTheNextFrameAndClosesWithItsDimLayer) {
  Hall* father = show(createScreen<Hall>());
  father->setPosition(100, 50);
  openPopupOn(*father, LayerId::Bag, PopupOpenStyle::Drop, {father, 7});
  EXPECT_TRUE(isWaiting());

  Cellar* popup = waitFor<Cellar>();
  wait(1);
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(popup->argument.screen<Hall>(), father);
  EXPECT_EQ(popup->argument.integer(), 7);
  EXPECT_NEAR(popup->toWorld({}).length(), 0, 0.01);

  popup->handleClose();
  EXPECT_EQ(father->childCount(), 0);
}

TEST_F(Router, APopUpThatOpensWhileTheSceneShakesKeepsItsPlace) {
  scene().setPosition(0, 8);
  openPopup(LayerId::Bag);
  EXPECT_EQ(waitFor<Cellar>()->position(), Point());
}

TEST_F(Router, APopUpOnAFatherThatIsStillComingInLandsWhereTheFatherComesToRest) {
  for (const PopupOpenStyle style : {PopupOpenStyle::Drop, PopupOpenStyle::Pop}) {
    openPopup(LayerId::Bag, style);
    Cellar* father = waitFor<Cellar>();
    routeTable().add<Hall>(LayerId::Teach);
    openPopupOn(*father, LayerId::Teach);
    const Handle<Hall> overlay = waitFor<Hall>();
    wait(1);
    ASSERT_TRUE(overlay) << static_cast<int>(style);
    EXPECT_NEAR(overlay->toWorld({}).length(), 0, 0.01) << static_cast<int>(style);
    father->handleClose();
  }
}

TEST_F(Router, APopUpMayTakeItsFathersPlaceOrOutliveItsArgument) {
  const Handle<Hall> father = show(createScreen<Hall>());
  Hall* other = show(createScreen<Hall>());
  openPopupInsteadOf(*father, LayerId::Bag, PopupOpenStyle::Plain, other);
  other->removeFromParent();
  EXPECT_TRUE(father);

  const Cellar* popup = waitFor<Cellar>();
  EXPECT_FALSE(father);
  EXPECT_EQ(popup->parent(), &scene());
  EXPECT_EQ(popup->argument.screen(), nullptr);
}

TEST_F(Router, APopUpThatDoesNotComeLeavesNothingToSwallowTouches) {
  routeTable().add<Broken>(LayerId::Mail);
  Hall* doomed = show(createScreen<Hall>());
  openPopup(LayerId::Mail, PopupOpenStyle::Dim);
  openPopup(LayerId::Totem);
  frames(1);
  openPopupOn(*doomed, LayerId::Bag);
  doomed->removeFromParent();
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(Router, APopUpsOwnStepsComeBeforeAndAfterItIsAttached) {
  std::vector<std::string> steps;
  routeTable()
      .add(LayerId::Mail,
           [&](const RouteArgument&) {
             steps.emplace_back("build");
             return createScreen<Cellar>();
           })
      .preloads([&] { steps.emplace_back("preload"); })
      .onceAttached([&](UILayer& popup) { steps.push_back(popup.parent() ? "attached" : "loose"); })
      .atZ(100);
  Hall* father = show(createScreen<Hall>());
  father->addChild(make<Node>(), 100);

  openPopupOn(*father, LayerId::Mail);
  const Cellar* popup = waitFor<Cellar>();
  EXPECT_EQ(father->children().back(), popup);
  // Only a pop-up that hangs from a screen has anything to do once it is in place.
  openPopup(LayerId::Mail);
  frames(2);
  EXPECT_THAT(steps, testing::ElementsAre("preload", "build", "attached", "preload", "build"));
}

TEST_F(Router, TheServersSwitchesChooseLayouts) {
  RouteSwitches switches{.skillResist = true};
  routeTable().readSwitchesWith([&] { return switches; });
  EXPECT_EQ(Utility::getMapFileWithLayer(LayerId::Skill), "skill -2.map");
  EXPECT_EQ(Utility::getMapFileWithScene(SceneId::Battle), "fight -2.map");
  switches.teamSkills = true;
  EXPECT_EQ(Utility::getMapFileWithLayer(LayerId::Skill), "skill-3.map");
  EXPECT_EQ(Utility::getMapFileWithLayer(LayerId::Totem), "");
}

TEST_F(Router, TipsAboutPurchasesWaitUntilPurchasesAreAllowed) {
  std::string tips;
  for (int i = 0; i < 34; ++i) tips += fmt::format("<key>t{}</key><string>{}</string>", i, i < 32 ? "plain" : "buy");
  folder.write("word/en.lproj/loadtipword.plist", plistText(tips));
  const auto everBuy = [] {
    bool seen = false;
    for (int i = 0; i < 300; ++i) seen |= LoadScene::getTipWord() == "buy";
    return seen;
  };
  EXPECT_FALSE(everBuy());
  routeTable().readSwitchesWith([] { return RouteSwitches{.chargeEnabled = true}; });
  EXPECT_TRUE(everBuy());
}

}  // namespace
