/*
 * Drives the game's native entry points against a simulated Java side and checks what the app
 * delegate leaves behind: design size, intro film, time scale, pause state and saved files. The
 * launch cases share a fixture and call NativeEntry::init first, since going to the background and
 * back acts on a launched game. Device flags are set on javaSide() before the call that should see
 * them, and its recorded calls are read afterwards.
 */
#include "app/app_delegate.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <thread>

#include "core/battle_run.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/store/record.h"
#include "game/native_entry.h"
#include "platform/engine/base/log.h"
#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/scheduler.h"
#include "tests/support/ui/stage.h"

namespace {

using Call = sandbox::JavaSide::Arguments;

// The window's aspect ratio is kept. 800x480 is scaled to height 640, which gives 800 * 640 / 480
// = 1066.67, while 2048x1536 is held to width 1136, which gives height 852. At 1920x1080 the two
// limits collide, as width 1136 would mean height 639, so the height wins and the width goes to
// 1137.78.
TEST(DesignSize, IsClampedInWidthAndNeverLowerThan640) {
  const std::pair<Size, Size> cases[] = {
      {{800, 480}, {1066.67f, 640}}, {{1920, 1080}, {1137.78f, 640}}, {{1024, 768}, {1024, 768}},
      {{2048, 1536}, {1136, 852}},   {{1280, 800}, {1136, 710}},      {{480, 320}, {960, 640}},
      {{960, 540}, {1137.78f, 640}}, {{1136, 640}, {1136, 640}},
  };
  for (const auto& [window, design] : cases) {
    EXPECT_NEAR(designSizeFor(window).width, design.width, 0.01) << window.width;
    EXPECT_NEAR(designSizeFor(window).height, design.height, 0.01) << window.width;
  }
}

class Launch : public Stage {
 protected:
  static void leaveAndComeBack() {
    NativeEntry::enterBackground();
    NativeEntry::enterForeground();
  }
};

TEST_F(Launch, HappensOnceAndWaitsForTheFilm) {
  javaSide().device.tablet = true;
  NativeEntry::init({2048, 1536});
  // A second init must change nothing: 480x320 would give the design size 960x640 instead of
  // 1136x852.
  NativeEntry::init({480, 320});

  EXPECT_EQ(engine::winSize(), (Size{1136, 852}));
  EXPECT_EQ(iPlatform, 4);
  EXPECT_TRUE(iPlatformType);
  EXPECT_EQ(engine::files::searchPaths().front(), "Ravo_Resources/");
  EXPECT_EQ(javaSide().calls("playVideo").size(), 1u);
  EXPECT_FALSE(introFinished());
  frames(1);
  EXPECT_TRUE(introFinished());
}

TEST_F(Launch, AnInterruptedFilmCountsAsFinished) {
  // The simulated film does not end by itself here, so only the trip through the background can
  // finish it.
  javaSide().filmEnds = false;
  NativeEntry::init({960, 640});
  NativeEntry::enterBackground();
  EXPECT_TRUE(engine::director().isPaused());
  EXPECT_EQ(javaSide().calls("removeVideoPlay").size(), 1u);
  EXPECT_FALSE(introFinished());
  NativeEntry::enterForeground();
  EXPECT_TRUE(introFinished());
}

TEST_F(Launch, OnlyABattleKeepsItsSpeedThroughTheBackground) {
  NativeEntry::init({960, 640});
  for (const bool battle : {true, false}) {
    battle ? battleRun::begin() : battleRun::end();
    engine::scheduler().setTimeScale(3);
    leaveAndComeBack();
    EXPECT_EQ(engine::scheduler().timeScale(), battle ? 3 : 1);
  }
}

TEST_F(Launch, ComingBackWithoutANetworkOnlyResumesAndSaysSo) {
  NativeEntry::init({960, 640});
  int returns = 0;
  subscribe(scene(), event::willEnterForeground, [&] { ++returns; });
  for (const bool online : {false, true}) {
    javaSide().device.online = online;
    leaveAndComeBack();
    EXPECT_FALSE(engine::director().isPaused());
    EXPECT_EQ(returns, online ? 1 : 0);
    EXPECT_EQ(javaSide().calls("keepScreenOn").back(), Call{online});
  }
  // Counted over both passes, so the online return must not add a box to the offline one.
  EXPECT_EQ(javaSide().calls("showMessageBox").size(), 1u);
}

TEST_F(Launch, GoingToTheBackgroundReturnsOnceWhatWasSavedIsOnDisk) {
  NativeEntry::init({960, 640});
  // The writer is held until the game starts to leave, and then has more to do than the rest of the leaving.
  auto leaving = std::make_shared<std::atomic<bool>>(false);
  const auto listener = engine::setLogListener([leaving](std::string_view line) {
    if (line == "applicationDidEnterBackground") *leaving = true;
  });
  // Handed over before the record changes, so a return that did not wait for the writer would come
  // while the 16 MiB are still being written, and the value would be missing on disk.
  engine::files::doLater([leaving, big = folder.path() / "big"] {
    while (!*leaving) std::this_thread::yield();
    engine::files::write(big, std::string(std::size_t{16} << 20, 'x'));
  });
  Record("base").setIntegerForKey("acctype", 2);
  NativeEntry::enterBackground();
  engine::setLogListener(listener);
  EXPECT_THAT(engine::files::read((folder.path() / "base_").string()).value_or(""),
              testing::HasSubstr("<acctype>2</acctype>"));
}

}  // namespace
