/*
 * Walks through the screens before the game proper: agreements, registration, sign-in, menu, cut
 * scene and login reward. The fixture signs in first, and each test then opens a scene or layer
 * and acts on it. Several tests count server requests over the whole test, so later counts include
 * earlier ones. Others look at the drawn nodes, to check that pictures are loaded in time and
 * leave no gaps.
 */
#include <sstream>

#include "client/session/session.h"
#include "core/config/system.h"
#include "core/store/settings.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/frame_cache.h"
#include "sandbox/host/driver/script.h"
#include "startup/account/account_forms.h"
#include "startup/cg_layer.h"
#include "startup/login_reward_layer.h"
#include "startup/menu/main_menu_layer.h"
#include "startup/menu/server_list_layer.h"
#include "startup/sign_in/main_login_ko_layer.h"
#include "startup/sign_in/main_login_layer.h"
#include "tests/support/game/first_screens.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/action_sprite.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StartupScreens : public FirstScreens {
 protected:
  StartupScreens() { signIn(); }
};

TEST_F(StartupScreens, AgreementsTurnWithinTheirPagesAndShowASingleOneToo) {
  open(LayerId::UserAgreement);
  // btn_pagedown goes back and btn_pageup forward. On page 1 going back changes nothing, and three
  // steps forward stop at page 3 instead of turning round.
  tap("btn_pagedown");
  EXPECT_EQ(textOf("label_pagenum"), "1/3");
  EXPECT_THAT(textOf("layer_content"), testing::StartsWith("Welcome"));
  for (int turn = 0; turn < 3; ++turn) tap("btn_pageup");
  EXPECT_EQ(textOf("label_pagenum"), "3/3");
  tap("btn_confirm");

  open(LayerId::RegisterProtocolKO);
  EXPECT_EQ(textOf("label_pagenum2"), "1/1");
  EXPECT_EQ(textOf("layer_content2"), word("loginWord.plist", "protocol_content2_0"));
}

TEST_F(StartupScreens, AnOwnAccountIsRegisteredBehindBothAgreementsAndLeadsToTheMenu) {
  open(SceneId::MainLoginKO);
  EXPECT_FALSE(isShown("btn_start_game"));
  tap("btn_register");
  settle();
  // The first tap takes the consent away, which the warning proves, and the same tap after it
  // gives it back, so confirming then leads on to the form.
  tap("btn_ok2");
  tap("btn_confirm");
  EXPECT_EQ(shownWarning(), warningWord("agree_protocol"));
  clearPrompts();
  tap("btn_ok2");
  tap("btn_confirm");

  waitFor<AccountRegister>();
  fillIn("input_namebg", "mira");
  fillIn("input_pswbg", "abc");
  fillIn("input_psw2bg", "abc");
  tap("btn_register");
  EXPECT_TRUE(waitFor<MainMenuLayer>());
  EXPECT_EQ(lastRequest("web.register").getOr<std::string>("pwd"), "JjYW");
}

TEST_F(StartupScreens, TheParadeNeverShowsAGap) {
  open(SceneId::MainLoginKO);
  // Forty looks, 0.75 seconds apart, follow the parade for 30 seconds.
  for (int glance = 0; glance < 40; ++glance, wait(0.75)) {
    std::vector<Rect> tiles;
    for (const Sprite* sprite : sandbox::allShown<Sprite>()) {
      if (sprite->pictureName().ends_with("login-di.png")) tiles.push_back(sprite->worldBox());
    }
    std::ranges::sort(tiles, {}, &Rect::minX);
    // Sweeps from the left edge: a tile extends the covered stretch only if it starts within it.
    // With tiles at 0 to 200 and 200 to 400 it reaches 400; if the next began at 410, the sweep
    // would stay at 400, and so would it for the tiles after that. The 0.01 allows for rounding.
    float covered = 0;
    for (const Rect& tile : tiles) {
      if (tile.minX() <= covered + 0.01f) covered = std::max(covered, tile.maxX());
    }
    ASSERT_GE(covered, 960) << glance;
  }
}

// The costumes' pictures are read as their figures are made, a few a frame after the layout's, and the screen waits.
TEST_F(StartupScreens, TheParadesFiguresComeInTheFramesAfterItsLayoutAndAllWalkOnceItShows) {
  // Gives the number of floor tiles and how many of them carry at least one figure. Only direct
  // children are looked at, and a tile with several figures counts once.
  const auto tilesWithFigures = [](Node& screen) {
    std::pair<int, int> count;
    for (Node* child : screen.children()) {
      const auto* tile = dynamic_cast<const Sprite*>(child);
      if (!tile || !tile->pictureName().ends_with("login-di.png")) continue;
      ++count.first;
      const auto children = tile->children();
      count.second += std::ranges::any_of(children, [](Node* figure) { return dynamic_cast<ActionSprite*>(figure); });
    }
    return count;
  };
  // Built without running a frame, so what it holds is the layout alone: tiles, but no figures
  // yet.
  Owned<MainLoginKOLayer> built = createScreen<MainLoginKOLayer>();
  const auto [tiles, walking] = tilesWithFigures(*built);
  EXPECT_GT(tiles, 6);
  EXPECT_EQ(walking, 0);
  built.reset();

  open(SceneId::MainLoginKO);
  ASSERT_TRUE(shown<MainLoginKOLayer>());
  const auto [shownTiles, shownWalking] = tilesWithFigures(*shown<MainLoginKOLayer>());
  EXPECT_EQ(shownWalking, shownTiles);
  EXPECT_EQ(shownTiles, tiles);
}

// The menu's lights and water, the costumes and their floor, and the rows and marks of the servers and roles over
// it, were read by its loader.
TEST_F(StartupScreens, TheMenuWithItsRolesHasWhatItDrawsReadAhead) {
  for (const SceneId id : {SceneId::MainMenu, SceneId::RoleList}) {
    SCOPED_TRACE(static_cast<int>(id));
    open(id);
    wait(1);
    // The menu lies under the role list, so both layers are searched there. For the menu alone the
    // second entry is null.
    const PicturesReadAhead pictures =
        picturesReadAhead(id, {shown<MainMenuLayer>(), id == SceneId::RoleList ? shown<ServerListLayer>() : nullptr});
    // Shows that pictures were found at all; without this an empty list of unread ones would prove
    // nothing.
    EXPECT_THAT(pictures.shown, Contains("images/npc-choose/npc-di1-2.png"));
    if (id == SceneId::RoleList) EXPECT_THAT(pictures.shown, Contains("localization/en.lproj/server-0.png"));
    EXPECT_THAT(pictures.unread, IsEmpty());
  }
}

TEST_F(StartupScreens, TheCutSceneStartsTheGameOnceWhetherSkippedOrWatched) {
  open(SceneId::Opening);
  EXPECT_THAT(texts(), Contains(word("cgWord.plist", "cg1")));
  // Two taps, to see that a second skip does not ask for the servers again.
  tap({20, 20});
  tap({20, 20});
  waitFor<MainLoginLayer>();
  EXPECT_THAT(server.received("web.servers"), SizeIs(1));
  EXPECT_FALSE(DataBase::settings().isOpenCG);

  open(SceneId::Opening);
  // Late enough that only the last text is left, and before the scene ends by itself.
  wait(33.2);
  EXPECT_THAT(texts(), ElementsAre(word("cgWord.plist", "cg8")));
  waitFor<MainLoginLayer>();
  // One request for the skipped run and one for the watched run.
  EXPECT_THAT(server.received("web.servers"), SizeIs(2));
}

TEST_F(StartupScreens, TheCutScenesFiguresFindTheirSheetsLoaded) {
  // Written before the scene opens, as the sheet it names has to be loaded by then for its frame
  // to be found.
  folder.write("action/opening-7.act", plistText("<key>sheetimages</key><string>coatImages/pet5.png</string>"));
  open(SceneId::Opening);
  EXPECT_TRUE(engine::frameCache().find("pet-5-head.png"));
}

TEST_F(StartupScreens, OnlyTheCurrentRewardIsClaimedAndShortListsShowWhatTheyHave) {
  // The lists have one, no and two entries, so no place may assume the others are as long. Place 0
  // shows the gold 100 and leaves out the coupon of 0, place 1 has just the coupon 7, and place 2
  // is empty.
  g_sys_vGoldLogin = {100};
  g_sys_vDiaLogin = {};
  g_sys_vCouponLogin = {0, 7};
  // Makes the second reward the current one and still open. The reply queued next marks it as
  // taken, and is used by the first press of btn_get1.
  receive("sys.inlinerwd", R"({"info": {"inline": 1, "sign2": true}})");
  server.answerNext("sys.inlinerwd", R"({"info": {"inline": 1, "sign2": false}})");
  open(LayerId::LoginReward);
  EXPECT_EQ(textOf("bg0") + "," + textOf("bg1") + "," + textOf("bg2"), "100,7,");

  tap("btn_get0");
  EXPECT_THAT(server.received("sys.inlinerwd"), IsEmpty());
  // The second press comes after the reply has settled and must send nothing.
  for (int attempt = 0; attempt < 2; ++attempt, settle()) tap("btn_get1");
  EXPECT_THAT(server.received("sys.inlinerwd"), SizeIs(1));
  EXPECT_EQ(textOf("lab_btn1"), word("btnWord.plist", "btn_get2"));
}

TEST_F(StartupScreens, AScriptOpensThemByNumber) {
  std::ostringstream printed;
  // Gives nullopt when all lines ran and otherwise the error, so the bad lines below are expected
  // to yield a value.
  const auto run = [&](const std::string& text) {
    std::istringstream lines(text);
    return sandbox::Script(driver, printed).run(lines);
  };
  EXPECT_EQ(run("scene 43\npopup 97 1"), std::nullopt);
  EXPECT_TRUE(shown<MainLoginKOLayer>() && shown<LoginRewardLayer>());
  // In turn: a scene and a popup that do not exist, an argument that is no number, and a missing
  // number.
  for (const char* line : {"scene 9999", "popup 9999", "popup 97 x", "scene"}) EXPECT_TRUE(run(line)) << line;
}

}  // namespace
