#include "ui/router/router.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/connection_hold.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/temp_folder.h"
#include "tests/support/ui/layout_text.h"
#include "tests/support/ui/stage.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/preload.h"
#include "ui/layout/layout_form.h"
#include "ui/layout/layouts_ahead.h"
#include "ui/layout/ui_map.h"
#include "ui/prompt/wait_layer.h"
#include "ui/router/global_scene.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/screen/staged_build.h"

namespace {

/// Notes the father that it knows in `init`.
template <int kind>
struct Screen : UILayer {
  bool init() override {
    fatherInInit = father();
    return true;
  }
  Handle<Node> fatherInInit;
};
using Hall = Screen<0>;
using Cellar = Screen<1>;

struct Hatch {
  int steps = 0;
};

/// A pop-up that is opened with a `Hatch`.
struct Trapdoor : Screen<2> {
  using Argument = Hatch;
  explicit Trapdoor(Hatch given) : hatch(given) {}
  Hatch hatch;
};

/// A scene's screen that is opened with a `Hatch`.
struct Vault : Screen<3> {
  using Argument = Hatch;
  explicit Vault(Hatch given) : hatch(given) {}
  Hatch hatch;
};

struct Broken : UILayer {
  bool init() override { return false; }
};

/// Shows a picture that no layout lists, so that nothing reads it ahead.
struct Framed : UILayer {
  bool init() override {
    newest = this;
    picture = addChild(Sprite::create("images/public/icon_close.png"));
    return picture != nullptr;
  }
  Handle<Sprite> picture;
  static inline Handle<Framed> newest;
};

class Router : public Stage {
 protected:
  Router() {
    routeTable().add<Hall>(SceneId::Home);
    routeTable().add<Cellar>(LayerId::Bag);
  }

  /// Asks every frame whether the screen may be shown, after more than a frame's share of other work in it, as a long
  /// reply heard in it would take; answers how many frames it took to say yes, at most 10.
  int framesUntilReadyInBusyFrames(Node& waiting) {
    bool ready = false;
    scene().everyFrame("busy", [&] {
      for (const auto start = std::chrono::steady_clock::now();
           std::chrono::steady_clock::now() - start < std::chrono::microseconds(1500);) {
      }
      ready = isReadyToShow(waiting, 0.1f);
    });
    int count = 0;
    for (; !ready && count < 10; ++count) frames(1);
    scene().unschedule("busy");
    return count;
  }
};

/// A router in a game that draws every frame, as on a phone.
class DrawnRouter : public Router {
 protected:
  DrawnRouter() {
    driver.showFramesWith([] { engine::renderer().drawFrame(); });
    routeTable().add<Framed>(LayerId::Mail);
  }

  sandbox::HeadlessGl gl{{960, 640}};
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
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        list.addImages({"no such picture.png", "public/icon_close.png"});
      });

  openScene(SceneId::Atlas, SceneId::Home);
  EXPECT_TRUE(LoadScene::isLoading());
  EXPECT_FALSE(connectionHold::mayDrop());
  waitFor<Cellar>();
  EXPECT_EQ(cameFrom, SceneId::Home);
  EXPECT_FALSE(LoadScene::isLoading());
  EXPECT_TRUE(connectionHold::mayDrop());
}

/// Two steps that a route's preloading leaves to later frames, the first taking two frames and the second adding a
/// picture to read, which the screen checks was read ahead of it.
struct LaterSteps {
  void add(PreloadList& list) {
    list.addStep([this] {
      frames.push_back(engine::director().frameCount());
      return frames.size() == 2;
    });
    list.addStep([this, &list] {
      frames.push_back(engine::director().frameCount());
      list.addImages({"public/icon_close.png"});
      return true;
    });
  }

  void build() {
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(engine::textureCache().find("images/public/icon_close.png"));
    built = engine::director().frameCount();
  }

  void expectOneAFrameBeforeBuilding() const {
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    EXPECT_LT(frames[2], built);
  }

  std::vector<std::uint64_t> frames;
  std::uint64_t built = 0;
};

TEST_F(Router, WhatAPreloadLeavesToLaterFramesComesOnceAFrameBeforeThePicturesThatItAddsAreRead) {
  LaterSteps steps;
  routeTable()
      .add(SceneId::Atlas,
           [&](SceneId) {
             steps.build();
             return Utility::createScene(createScreen<Cellar>());
           })
      .preloads([&](PreloadList& list, SceneId, const RouteArgument&) { steps.add(list); });

  openScene(SceneId::Atlas, SceneId::Home);
  waitFor<Cellar>();
  steps.expectOneAFrameBeforeBuilding();
}

// The same for a pop-up's loader, which then stands aside.
TEST_F(Router, WhatAPopUpsReadAheadLeavesToLaterFramesComesOnceAFrameBeforeItIsBuilt) {
  LaterSteps steps;
  routeTable()
      .add(LayerId::Mail,
           [&](const RouteArgument&, Node*) -> Owned<UILayer> {
             steps.build();
             return createScreen<Cellar>();
           })
      .readsAhead([&](PreloadList& list) { steps.add(list); });

  openPopup(LayerId::Mail);
  waitFor<Cellar>();
  steps.expectOneAFrameBeforeBuilding();
  EXPECT_FALSE(LoadLayer::anyPending());
  EXPECT_FALSE(isWaiting());
}

TEST_F(Router, APreloadNamesWhatItAddsInItsFrameAndTheFramesAfterTakeItInInOrder) {
  const std::vector<std::string> layoutPictures = Utility::readPreLoadImages("login-1.map");
  ASSERT_FALSE(layoutPictures.empty());
  std::vector<std::string> seenByStep;
  routeTable()
      .add(SceneId::Atlas, [](SceneId) { return Utility::createScene(createScreen<Cellar>()); })
      .preloads([&](PreloadList& list, SceneId, const RouteArgument&) {
        list.addLayout("login-1.map");
        list.addStep([&] {
          seenByStep = list.images();
          return true;
        });
        list.addImages({"public/icon_close.png"});
        EXPECT_TRUE(list.images().empty());
      });

  openScene(SceneId::Atlas, SceneId::Home);
  waitFor<Cellar>();
  // The layout came before the step, and the picture after it.
  for (const std::string& picture : layoutPictures) EXPECT_TRUE(std::ranges::count(seenByStep, picture)) << picture;
  EXPECT_FALSE(std::ranges::count(seenByStep, "public/icon_close.png"));
  EXPECT_TRUE(engine::textureCache().find("images/public/icon_close.png"));
}

// The loading scene's animation has its pictures read on other threads, and comes once they are in, whichever of them
// the scene draws.
TEST_F(Router, TheLoadingAnimationReadsNoPictureOnTheMainThread) {
  bool loaded = false;
  routeTable()
      .add(SceneId::Atlas, [](SceneId) { return Utility::createScene(createScreen<Cellar>()); })
      .preloads([&](PreloadList& list, SceneId, const RouteArgument&) { list.addStep([&] { return loaded; }); });
  for (int opening = 0; opening < 4; ++opening) {
    SCOPED_TRACE(opening);
    loaded = false;
    const std::size_t readBefore = engine::textureCache().filesReadInPlace();
    openScene(SceneId::Atlas, SceneId::Home);
    const ActionSprite* animation = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      const LoadScene* loading = shown<LoadScene>();
      for (Node* child : loading ? loading->children() : std::vector<Node*>{}) {
        if (const auto* sprite = dynamic_cast<const ActionSprite*>(child)) animation = sprite;
      }
      return animation != nullptr;
    }));
    EXPECT_EQ(engine::textureCache().filesReadInPlace(), readBefore);
    for (const Node* part : animation->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(part);
      if (sprite && sprite->texture()) EXPECT_FALSE(sprite->texture()->unread());
    }
    loaded = true;
    waitFor<Cellar>();
  }
}

// What a pop-up's route names beyond its layout, pictures and sheets, is read on other threads from the frame that
// opens it, and building the screen that draws them reads none itself.
TEST_F(Router, APopUpsLoaderReadsAheadWhatItsRouteNames) {
  std::optional<std::size_t> readInBuilding;
  routeTable()
      .add(LayerId::Mail,
           [&](const RouteArgument&, Node*) -> Owned<UILayer> {
             const std::size_t before = engine::textureCache().filesReadInPlace();
             Owned<UILayer> screen = createScreen<Cellar>();
             screen->addChild(Sprite::create("images/public/icon_close.png"));
             Utility::loadImageSheet("coatImages/coat25.plist");
             readInBuilding = engine::textureCache().filesReadInPlace() - before;
             return screen;
           })
      .readsAhead([](PreloadList& list) {
        list.addImages({"public/icon_close.png"});
        list.addSheets({"coatImages/coat25.png"});
      });

  openPopup(LayerId::Mail);
  engine::director().step();
  EXPECT_TRUE(engine::textureCache().isDecoding());
  EXPECT_FALSE(readInBuilding) << "built in the frame that asked for its pictures";
  waitFor<Cellar>();
  EXPECT_EQ(readInBuilding, 0u);
  EXPECT_TRUE(engine::frameCache().hasSheet(
      Utility::findResource(folder::language, Utility::getImagePath("coatImages/coat25.plist"))));
}

// The action files that a pop-up's route reads ahead are named as it opens and parsed on another thread by the frame
// that lists them: what is listed is what the file said then.
TEST_F(Router, APopUpsRouteNamesItsActionFilesAsItOpensAndTheirParseIsTakenInTheNextFrame) {
  const MountedFolder folder;
  const auto writeSpark = [&](std::string_view picture) {
    folder.write(Utility::getActionPath("spark.act"),
                 plistText(fmt::format("<key>images</key><string>{}</string>", picture)));
  };
  writeSpark("spark-then.png");
  std::vector<std::string> listed;
  routeTable()
      .add(LayerId::Mail, [](const RouteArgument&, Node*) -> Owned<UILayer> { return createScreen<Cellar>(); })
      .readsAhead([&](PreloadList& list) {
        list.addActionFile("spark.act");
        EXPECT_TRUE(list.images().empty());
        list.addStep([&] {
          listed = list.images();
          return true;
        });
      });

  openPopup(LayerId::Mail);
  while (engine::readingPlistsAhead()) std::this_thread::yield();
  writeSpark("spark-later.png");
  waitFor<Cellar>();
  EXPECT_EQ(listed, std::vector<std::string>{"spark-then.png"});
}

// A loading scene that read what a pop-up's loader reads ahead, for the pop-up that its screen opens, spares that
// loader the look; the next opening of it looks again.
TEST_F(Router, APopUpWhosePicturesTheLoadingSceneReadIsNotLookedAtAgain) {
  int looks = 0;
  routeTable()
      .add(LayerId::Mail, [](const RouteArgument&, Node*) -> Owned<UILayer> { return createScreen<Cellar>(); })
      .readsAhead([&looks](PreloadList&) { ++looks; });

  LoadLayer::picturesReadFor(LayerId::Mail);
  openPopup(LayerId::Mail);
  waitFor<Cellar>()->removeFromParent();
  EXPECT_EQ(looks, 0);
  openPopup(LayerId::Mail);
  waitFor<Cellar>();
  EXPECT_EQ(looks, 1);
}

/// A screen whose layout is large enough for its tree to be built ahead of it.
struct Ledger : UILayer {
  bool init() override { return initLayerWithMapFile("ledger.map"); }
};

// Each loader reads its screen's layout into its form, and then builds a large one's tree, in frames before the one
// that builds the screen, to which it offers the tree.
TEST_F(Router, ALargeLayoutIsFormedAndBuiltInFramesBeforeTheOneThatBuildsItsScreen) {
  std::string rows;
  for (int row = 0; row < 120; ++row) rows += layoutEntry("Layer", {{"var", fmt::format("row{}", row)}});
  folder.write("ui/ledger.map", layoutText(rows));
  std::optional<std::uint64_t> formedBy;
  std::optional<std::uint64_t> builtIn;
  bool offered = false;
  const auto build = [&] {
    builtIn = engine::director().frameCount();
    offered = TreeBuiltAhead::take("ledger.map", *UIMap::contentsOf("ledger.map")) != nullptr;
    return createScreen<Ledger>();
  };
  routeTable().add(SceneId::Atlas, [&](SceneId) { return Utility::createScene(build()); }).layout("ledger.map");
  routeTable()
      .add(LayerId::Mail, [&](const RouteArgument&, Node*) -> Owned<UILayer> { return build(); })
      .layout("ledger.map");

  for (const bool isScene : {true, false}) {
    SCOPED_TRACE(isScene ? "scene" : "pop-up");
    // Read anew, as for the first time.
    engine::forgetCachedPlists();
    formedBy = builtIn = std::nullopt;
    offered = false;
    isScene ? openScene(SceneId::Atlas) : openPopup(LayerId::Mail);
    waitUntil([&] {
      if (!formedBy && layout::isFormed(UIMap::contentsOf("ledger.map"))) formedBy = engine::director().frameCount();
      return builtIn.has_value();
    });
    ASSERT_TRUE(formedBy);
    EXPECT_LT(*formedBy, *builtIn);
    EXPECT_TRUE(offered);
    waitFor<Ledger>();
  }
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
  EXPECT_TRUE(LoadScene::isLoading());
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

TEST_F(Router, APopUpComesInTheNextFrameWithItsArgumentAndClosesWithItsDimLayer) {
  routeTable().add<Trapdoor>(LayerId::Mail);
  Hall* father = show(createScreen<Hall>());
  father->setPosition(100, 50);
  openPopupOn(*father, LayerId::Mail, PopupOpenStyle::Drop, Hatch{7});
  EXPECT_TRUE(isWaiting());

  Trapdoor* popup = waitFor<Trapdoor>();
  wait(1);
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(popup->fatherInInit, father);
  EXPECT_EQ(popup->hatch.steps, 7);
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
  routeTable().add<Hall>(LayerId::Teach);
  for (const PopupOpenStyle style : {PopupOpenStyle::Drop, PopupOpenStyle::Pop}) {
    openPopup(LayerId::Bag, style);
    Cellar* father = waitFor<Cellar>();
    openPopupOn(*father, LayerId::Teach);
    const Handle<Hall> overlay = waitFor<Hall>();
    wait(1);
    ASSERT_TRUE(overlay) << static_cast<int>(style);
    EXPECT_NEAR(overlay->toWorld({}).length(), 0, 0.01) << static_cast<int>(style);
    father->handleClose();
  }
}

TEST_F(Router, APopUpMayTakeItsFathersPlace) {
  const Handle<Hall> father = show(createScreen<Hall>());
  openPopupInsteadOf(*father, LayerId::Bag);
  EXPECT_TRUE(father);

  const Cellar* popup = waitFor<Cellar>();
  EXPECT_FALSE(father);
  EXPECT_EQ(popup->parent(), &scene());
}

TEST_F(Router, APopUpOverAFatherIsItsSiblingAndMayOutliveIt) {
  Hall* father = show(createScreen<Hall>());
  openPopupOver(*father, LayerId::Bag);
  EXPECT_EQ(waitFor<Cellar>()->fatherInInit, father);
  EXPECT_EQ(waitFor<Cellar>()->parent(), &scene());
  waitFor<Cellar>()->removeFromParent();

  openPopupOver(*father, LayerId::Bag);
  father->removeFromParent();
  const Cellar* orphan = waitFor<Cellar>();
  EXPECT_EQ(orphan->parent(), &scene());
  EXPECT_EQ(orphan->father(), nullptr);
}

/// The screens of that class in the tree under the node, alive.
template <class T>
std::vector<T*> screensUnder(Node& root) {
  std::vector<T*> found;
  if (auto* screen = dynamic_cast<T*>(&root); screen && screen->alive()) found.push_back(screen);
  for (Node* child : root.children()) {
    for (T* each : screensUnder<T>(*child)) found.push_back(each);
  }
  return found;
}

TEST_F(Router, APopUpAskedForAgainOnTheSameFatherOpensOnceOrInThePlaceOfTheFirst) {
  routeTable().add<Trapdoor>(LayerId::Mail);
  Hall* father = show(createScreen<Hall>());
  Hall* other = show(createScreen<Hall>());
  // On its way, then open.
  openPopupOverOnce(*father, LayerId::Bag);
  openPopupOverOnce(*father, LayerId::Bag);
  wait(1);
  EXPECT_TRUE(isPopupOpenOn(*father, LayerId::Bag));
  openPopupOverOnce(*father, LayerId::Bag);
  openPopupOverOnce(*other, LayerId::Bag);
  wait(1);
  EXPECT_EQ(screensUnder<Cellar>(scene()).size(), 2);

  openPopupOnAnew(*father, LayerId::Mail, PopupOpenStyle::Pop, Hatch{1});
  openPopupOnAnew(*father, LayerId::Mail, PopupOpenStyle::Pop, Hatch{2});
  wait(1);
  openPopupOnAnew(*father, LayerId::Mail, PopupOpenStyle::Pop, Hatch{3});
  wait(1);
  const std::vector<Trapdoor*> shown = screensUnder<Trapdoor>(scene());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.front()->hatch.steps, 3);
  EXPECT_FALSE(isWaiting());

  // The scene's own pop-ups are the scene's.
  openPopup(LayerId::Mail, PopupOpenStyle::Plain, Hatch{4});
  EXPECT_TRUE(isPopupOpenOn(scene(), LayerId::Mail));
  closePopupsOn(scene(), LayerId::Mail);
  wait(1);
  EXPECT_EQ(screensUnder<Trapdoor>(scene()).size(), 1);
  EXPECT_FALSE(isWaiting());
}

/// Builds two parts in later frames, and is shown only once they are in.
struct Staged : Screen<4> {
  bool init() override {
    for (int part = 0; part < 2; ++part) staged::buildLater(*this, [] {});
    return Screen<4>::init();
  }
};

// An answer that comes again while the screen that it replaces is still being built must not open a second one, which
// would stay behind the first and take its touches once the first closes.
TEST_F(Router, AFatherOnItsWayOutIsReplacedOnce) {
  routeTable().add<Staged>(LayerId::Mail);
  const Handle<Hall> father = show(createScreen<Hall>());
  openPopupInsteadOf(*father, LayerId::Mail);
  ASSERT_TRUE(waitUntil([] { return !screensUnder<Staged>(scene()).empty(); }));
  ASSERT_TRUE(father) << "shown before the second answer";
  openPopupInsteadOf(*father, LayerId::Mail);
  frames(5);
  EXPECT_FALSE(father);
  EXPECT_EQ(screensUnder<Staged>(scene()).size(), 1);
  EXPECT_FALSE(isWaiting());
}

TEST_F(Router, AnArgumentThatIsNotWhatThePopUpDeclaresIsLoggedAndOpensNothing) {
  routeTable().add<Trapdoor>(LayerId::Mail);
  std::vector<std::string> lines;
  const engine::LogListener earlier = engine::setLogListener([&](std::string_view line) { lines.emplace_back(line); });
  struct Case {
    LayerId id;
    RouteArgument argument;
    std::string_view line;
  };
  const Case cases[] = {
      {LayerId::Mail, {}, "pop-up 76 wants Hatch"},
      {LayerId::Mail, 7, "pop-up 76 wants Hatch"},
      {LayerId::Mail, "seven", "pop-up 76 wants Hatch"},
      {LayerId::Bag, Hatch{7}, "pop-up 16 wants no argument"},
  };
  Hall* father = show(createScreen<Hall>());
  for (const Case& each : cases) {
    lines.clear();
    openPopupOn(*father, each.id, PopupOpenStyle::Dim, each.argument);
    openPopup(each.id, PopupOpenStyle::Pop, each.argument);
    EXPECT_THAT(lines, testing::Each(std::string(each.line))) << each.line;
    EXPECT_EQ(lines.size(), 2u) << each.line;
    EXPECT_FALSE(isWaiting()) << each.line;
    frames(2);
    EXPECT_EQ(scene().childCount(), 1u) << each.line;
    EXPECT_EQ(father->childCount(), 0u) << each.line;
  }
  engine::setLogListener(earlier);
}

// Listing the pictures that stay writes a line for each, which a scene's going is worth and a pop-up's closing is not.
// The listings are written by another thread, in order, so one of a marked picture's tells when those before it are
// out.
TEST_F(Router, TheScenesGoingListsThePicturesThatStayAndAScreensDropsThemWithoutAWord) {
  std::mutex mutex;
  std::vector<std::string> lines;
  const engine::LogListener earlier = engine::setLogListener([&](std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
  });
  // How many listings were written since the last mark, once this one is out.
  const auto listingsUntilMarked = [&](const std::string& name) {
    const engine::TexturePtr marker = addFlatPicture(name);
    engine::textureCache().logContents();
    const std::string markerLine = fmt::format("texture {}:", name);
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until;) {
      const std::scoped_lock lock(mutex);
      const auto marked =
          std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(markerLine); });
      if (marked == lines.end() || !lines.back().ends_with(" kB")) continue;
      const auto listings =
          std::count_if(lines.begin(), marked, [](const std::string& line) { return line.ends_with(" kB"); });
      lines.clear();
      return listings;
    }
    return std::ptrdiff_t{-1};
  };
  engine::director().replaceScene(Utility::createScene(createScreen<Hall>()));
  frames(2);
  listingsUntilMarked("first");
  Utility::dropUnusedPictures();
  frames(2);
  EXPECT_EQ(listingsUntilMarked("second"), 0);
  engine::director().replaceScene(Utility::createScene(createScreen<Cellar>()));
  frames(2);
  EXPECT_EQ(listingsUntilMarked("third"), 1);
  engine::setLogListener(earlier);
}

TEST_F(Router, ASceneIsBuiltWithItsArgumentAndAnotherIsLoggedAndOpensNothingButAfterABattle) {
  routeTable().add<Vault>(SceneId::Atlas);
  std::vector<std::string> lines;
  const engine::LogListener earlier = engine::setLogListener([&](std::string_view line) { lines.emplace_back(line); });
  show(createScreen<Cellar>());
  for (const RouteArgument& wrong : {RouteArgument(), RouteArgument(7), RouteArgument("seven")}) {
    lines.clear();
    openScene(SceneId::Atlas, SceneId::Home, wrong);
    EXPECT_THAT(lines, testing::ElementsAre("scene 8 wants Hatch"));
    EXPECT_FALSE(LoadScene::exists());
  }
  EXPECT_TRUE(shown<Cellar>());

  openScene(SceneId::Atlas, SceneId::Home, Hatch{3});
  ASSERT_TRUE(waitFor<Vault>());
  EXPECT_EQ(shown<Vault>()->hatch.steps, 3);

  // A battle that is over must lead somewhere.
  openScene(SceneId::Atlas, SceneId::Battle);
  EXPECT_TRUE(waitFor<Hall>());
  engine::setLogListener(earlier);
}

TEST_F(Router, AHeldSceneIsHeardOfAfterTheSameChecksAndNotBuilt) {
  routeTable().add<Vault>(SceneId::Atlas);
  show(createScreen<Cellar>());
  std::vector<std::string> heard;
  {
    const SceneHold hold([&](const SceneRequest& request) {
      heard.push_back(fmt::format("{} from {} with '{}': '{}'", static_cast<int>(request.next),
                                  static_cast<int>(request.origin), request.argumentType, request.refusal));
    });
    openScene(SceneId::Atlas, SceneId::Home, Hatch{3});
    openScene(SceneId::Atlas, SceneId::Home, 7);
    openScene(SceneId::Manor, SceneId::Home);
    // A battle that is over leads home, but not even it leaves.
    openScene(SceneId::Manor, SceneId::Battle);
    wait(2);
    EXPECT_FALSE(LoadScene::exists());
    EXPECT_TRUE(shown<Cellar>());
  }
  EXPECT_THAT(heard, testing::ElementsAre("8 from 7 with 'Hatch': ''", "8 from 7 with 'int': 'scene 8 wants Hatch'",
                                          "179 from 7 with '': 'no screen for scene 179'", "7 from 13 with '': ''"));

  openScene(SceneId::Atlas, SceneId::Home, Hatch{3});
  EXPECT_TRUE(waitFor<Vault>());
}

TEST(RouteTable, AnIdHasOneRoute) {
  const auto twice = [](auto addOne) {
    RouteTable table;
    addOne(table);
    addOne(table);
  };
  EXPECT_DEATH(twice([](RouteTable& table) { table.add<Hall>(LayerId::Bag); }), "a pop-up id has one route");
  EXPECT_DEATH(twice([](RouteTable& table) { table.add<Hall>(SceneId::Home); }), "a scene id has one route");
  EXPECT_DEATH(twice([](RouteTable& table) { table.addStep(SceneId::InitGame, [] {}); }), "a scene id has one route");
  EXPECT_DEATH(twice([](RouteTable& table) { table.addSceneBelow(SceneId::MainTask, SceneId::Home); }),
               "a scene id has one route");
  EXPECT_DEATH(twice([](RouteTable& table) { table.addLayout(LayoutId::ActivityEat, {}); }),
               "a layout id names one layout");
}

TEST_F(Router, APopUpThatDoesNotComeLeavesNothingToSwallowTouches) {
  routeTable().add<Broken>(LayerId::Mail);
  Hall* doomed = show(createScreen<Hall>());
  openPopup(LayerId::Mail, PopupOpenStyle::Dim);
  openPopup(LayerId::Totem);
  frames(2);
  openPopupOn(*doomed, LayerId::Bag);
  doomed->removeFromParent();
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(Router, APopUpsOwnStepsComeBeforeAndAfterItIsAttached) {
  std::vector<std::string> steps;
  routeTable()
      .add(LayerId::Mail,
           [&](const RouteArgument& argument, Node* father) {
             steps.emplace_back("build");
             return RouteTable::build<Cellar>(argument, father);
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

TEST_F(Router, ARouteDeclaresItsLayoutWhichTheServersSwitchesMayChoose) {
  RouteSwitches switches{.skillResist = true};
  routeTable().readSwitchesWith([&] { return switches; });
  routeTable().add<Hall>(LayerId::Skill).layout([](const RouteSwitches& now) {
    return now.teamSkills ? "team.map" : "plain.map";
  });
  routeTable().add<Hall>(SceneId::Atlas).layout("map.map");
  routeTable().addLayout(LayoutId::BattleBackground, [](const RouteSwitches&) { return "sky.map"; });

  EXPECT_EQ(routeTable().layoutOf(LayerId::Skill), "plain.map");
  switches.teamSkills = true;
  EXPECT_EQ(routeTable().layoutOf(LayerId::Skill), "team.map");
  EXPECT_EQ(routeTable().layoutOf(SceneId::Atlas), "map.map");
  EXPECT_EQ(routeTable().layoutOf(LayoutId::BattleBackground), "sky.map");
  EXPECT_EQ(routeTable().layoutOf(LayerId::Bag), "");
  EXPECT_EQ(routeTable().layoutOf(LayerId::Totem), "");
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

// Reading the layout's list of pictures takes the frame that opens the pop-up, and building the next; the pictures are
// decoded on other threads and copied in a frame after it, and only then is the pop-up shown, whole.
TEST_F(DrawnRouter, APopUpIsShownOnceItsPicturesAreDecodedAndCopied) {
  ASSERT_TRUE(gl.ok());
  frames(1);
  openPopup(LayerId::Mail);
  int framesUntilShown = 0;
  while (!shown<Framed>() && framesUntilShown < 10) {
    frames(1);
    ++framesUntilShown;
  }
  Framed* popup = shown<Framed>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(framesUntilShown, 3);
  EXPECT_FALSE(popup->picture->texture()->awaitsDecoding());
  EXPECT_TRUE(engine::renderer().prepare(*popup, 0, 0)) << "something is left for the frame to do";
  EXPECT_FALSE(LoadLayer::anyPending());
  EXPECT_FALSE(isWaiting());
}

// Readying a screen that waits to be shown takes what the frame's other work, as a reply heard in it, has left of the
// frame's share: after a frame's worth of that, it paints a text a frame.
TEST_F(DrawnRouter, ReadyingAScreenTakesWhatTheFramesOtherWorkHasLeft) {
  ASSERT_TRUE(gl.ok());
  frames(1);
  Owned<Node> waiting = make<Node>();
  for (const char* text : {"Gold", "Diamonds", "Energy", "Level"})
    waiting->addChild(Label::create(text, "Helvetica", 20));
  EXPECT_EQ(framesUntilReadyInBusyFrames(*waiting), 4);
}

// A part of a screen that waits to be shown waits a frame for one with room for it, but never two frames running, so
// that the screen comes however busy its frames are.
TEST_F(Router, APartOfAScreenThatWaitsToBeShownWaitsAFrameForOneWithRoomForIt) {
  Owned<Node> waiting = make<Node>();
  std::vector<std::uint64_t> builtIn;
  for (int part = 0; part < 2; ++part) {
    staged::buildLater(*waiting, [&] { builtIn.push_back(engine::director().frameCount()); });
  }
  const std::uint64_t first = engine::director().frameCount() + 1;
  EXPECT_EQ(framesUntilReadyInBusyFrames(*waiting), 5);
  EXPECT_EQ(builtIn, (std::vector<std::uint64_t>{first + 1, first + 3}));
}

// A reply heard before a step of preloading in the same frame leaves the step less room, not another whole share.
TEST_F(Router, AStepOfPreloadingHasWhatTheFramesOtherWorkLeftOfItsShare) {
  std::optional<bool> roomAtFirst;
  std::optional<bool> roomAfterOtherWork;
  scene().everyFrame("step", [&] {
    roomAtFirst = PreloadList::stepDeadline() > std::chrono::steady_clock::now();
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::microseconds(1500);) {
    }
    roomAfterOtherWork = PreloadList::stepDeadline() > std::chrono::steady_clock::now();
  });
  frames(1);
  scene().unschedule("step");
  ASSERT_TRUE(roomAtFirst && roomAfterOtherWork);
  EXPECT_TRUE(*roomAtFirst);
  EXPECT_FALSE(*roomAfterOtherWork);
}

TEST_F(DrawnRouter, APopUpWhoseFatherClosesBeforeItIsShownGoesWithItAndBlocksNothing) {
  ASSERT_TRUE(gl.ok());
  Hall* father = show(createScreen<Hall>());
  openPopupOn(*father, LayerId::Mail);
  engine::director().step();
  EXPECT_TRUE(LoadLayer::anyPending());
  father->removeFromParent();
  frames(3);
  EXPECT_FALSE(shown<Framed>());
  EXPECT_FALSE(LoadLayer::anyPending());
  EXPECT_FALSE(isWaiting());
}

TEST_F(DrawnRouter, APopUpThatClosesItselfBeforeItIsShownStaysClosed) {
  ASSERT_TRUE(gl.ok());
  frames(1);
  openPopup(LayerId::Mail);
  engine::director().step();
  EXPECT_FALSE(Framed::newest) << "built in the frame that read its layout";
  engine::director().step();
  ASSERT_TRUE(Framed::newest);
  EXPECT_FALSE(shown<Framed>());
  Framed::newest->handleClose();
  frames(3);
  EXPECT_FALSE(Framed::newest);
  EXPECT_FALSE(LoadLayer::anyPending());
  EXPECT_FALSE(isWaiting());
}

TEST_F(DrawnRouter, ASceneReplacesTheLoadingSceneOnlyOnceItsPicturesAreReady) {
  ASSERT_TRUE(gl.ok());
  routeTable().add<Framed>(SceneId::Atlas);
  openScene(SceneId::Atlas);
  const Framed* screen = nullptr;
  waitUntil([&] {
    for (Node* child : engine::director().runningScene()->children()) {
      if (const auto* framed = dynamic_cast<const Framed*>(child)) screen = framed;
    }
    return screen != nullptr;
  });
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->picture->texture()->awaitsDecoding());
}
