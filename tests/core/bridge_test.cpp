#include <gmock/gmock.h>

#include "core/bridge/middle.h"
#include "core/bridge/user_system.h"
#include "core/bridge/video_player.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/launch_settings.h"
#include "core/store/settings.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/notification_center.h"
#include "sandbox/host/device/java_side.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Call = sandbox::JavaSide::Arguments;

class Bridge : public RunningScene {
 protected:
  MountedFolder folder;
  sandbox::JavaSide& java = sandbox::javaSide();
  engine::Object listener;
};

TEST(BridgeWithoutJava, EveryQuestionHasItsDefaultAndTheDeviceIdStaysPut) {
  EXPECT_EQ(Middle::getBundShortleVersion(), "1.0");
  EXPECT_EQ(Middle::getVersionCode(), 1);
  EXPECT_EQ(Middle::getChannel(), "0");
  EXPECT_EQ(Middle::getResourcesVersion(), "");
  EXPECT_EQ(Middle::getUncompObbPercentage(), -1);
  EXPECT_TRUE(Middle::checkNetwork());
  EXPECT_FALSE(Middle::isLoginRavo());

  engine::wallClock().set(1234);
  // The id is taken from the clock at the first question and then kept, so moving the clock to
  // 5678 must not change it.
  EXPECT_EQ(Middle::getDeviceId(), "1234");
  engine::wallClock().set(5678);
  EXPECT_EQ(Middle::getDeviceId(), "1234");
}

TEST_F(Bridge, ArgumentsReachJavaInItsOwnOrder) {
  folder.write("word/en.lproj/shareWord.plist", plistText("<key>share_to</key><string>Join me</string>"));
  folder.write("launchSettings.plist", plistText("<key>sharePictureUrl</key><string>picture</string>"
                                                 "<key>socialPageUrl</key><string>page</string>"));
  // The picture and page addresses come from this file, so it has to be written and read before
  // the share is asked for.
  readLaunchSettings();
  Middle::screenShot("ignored");
  Middle::moreRechargeRavo("A1", 1001, 7, 30, "Ada");
  Middle::buyIAPRavo(2, "gems", "A2", 1001, 7, "Ada", 30);
  Middle::setUpdateAddress("store");
  Middle::update();

  // The argument of screenShot does not travel. The shared text comes from the word list and the
  // two addresses from the launch settings.
  EXPECT_THAT(java.calls("facebookShare"), ElementsAre(Call{"Stormrank"s, "Join me"s, "picture"s, "page"s}));
  // The order number arrives last and joined to the third argument: 7 and A1 become 7_A1.
  EXPECT_THAT(java.calls("moreRecharge"), ElementsAre(Call{1001, 7, 30, "Ada"s, "7_A1"s}));
  EXPECT_THAT(java.calls("notifyToPay"), ElementsAre(Call{2, "gems"s, "A2"s, 1001, 7, "Ada"s, 30}));
  EXPECT_THAT(java.calls("update"), ElementsAre(Call{"store"s}));
  EXPECT_EQ(Middle::getStringMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Bridge, OnlyChannel1156GetsItsReports) {
  // 115 is the beginning of 1156, so a comparison by prefix would let it through. The amount
  // equals the channel, which shows whose report was recorded.
  for (const int channel : {0, 115, 1156}) {
    java.device.channel = channel;
    Middle::purchaseEvent(static_cast<float>(channel));
  }
  EXPECT_THAT(java.calls("purchaseEvent"), ElementsAre(Call{1156.f}));
}

TEST_F(Bridge, ThePowerSettingKeepsTheScreenOn) {
  for (const bool power : {false, true}) {
    DataBase::switchPower(power);
    // The stored setting outweighs the argument: with power on, a call with false still reaches
    // Java as true.
    Middle::setIdleTimerDisabled(false);
  }
  // The switch applies itself first.
  EXPECT_THAT(java.calls("keepScreenOn"), ElementsAre(Call{false}, Call{false}, Call{true}, Call{true}));
}

TEST_F(Bridge, ASignInStoresItsTextsBeforeItIsAnnounced) {
  java.account = {"u", "s", "t"};
  std::string heard;
  engine::notificationCenter().addObserver(listener, "GOOGLEPLAY_LOGIN_CALLBACK", [&](const std::any&) {
    // The texts are read inside the handler, so they have to be stored before the notification
    // goes out. Reading them after the frame would not prove that order.
    heard += Middle::getUseridRavo() + Middle::getSignRavo() + Middle::getTimestampRavo();
  });
  Middle::loginRavo();
  // The answer is not delivered within the call itself but during the next frame.
  EXPECT_EQ(heard, "");
  frames(1);
  EXPECT_EQ(heard, "ust");
  EXPECT_TRUE(Middle::isLoginRavo());
}

TEST_F(Bridge, EachPaymentThatSucceedsIsCheckedOnce) {
  int checks = 0;
  purchaseChecks().pendingOrder = [&] { ++checks; };
  for (const bool succeeds : {true, false, true}) {
    java.storeWorks = succeeds;
    Middle::buyIAPRavo(0, "gems", "A1", 1, 1, "Ada", 1);
    // The answer gets two frames to arrive before the store's behaviour changes for the next
    // purchase.
    frames(2);
  }
  EXPECT_EQ(checks, 2);
}

TEST_F(Bridge, UnpackingReportsItsProgressAndItsOutcome) {
  int percent = 0;
  std::vector<bool> outcomes;
  subscribe(listener, event::updateUncompObbPercentage, [&](int value) { percent = value; });
  subscribe(listener, event::uncompObbComplete, [&](bool ok) { outcomes.push_back(ok); });
  // The failing run comes first, which also shows that a failure does not block a second attempt.
  // It stops at 50 percent, while the good run reaches 100.
  for (const bool works : {false, true}) {
    java.unpackingWorks = works;
    Middle::enterUncompObb();
    seconds(1);
    EXPECT_EQ(percent, works ? 100 : 50);
    EXPECT_EQ(Middle::readUncompObb(), works);
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Bridge, AFilmIsRemovedOnlyWhileItPlays) {
  auto& film = VideoPlayer::shared();
  film.stop();
  film.play();
  // One frame is enough here for the film to end by itself, so the stop that follows has nothing
  // to remove. Later, play and stop share a frame and the removal is sent.
  frames(1);
  film.stop();
  EXPECT_THAT(java.calls("removeVideoPlay"), IsEmpty());
  film.play();
  film.stop();
  EXPECT_EQ(java.calls("removeVideoPlay").size(), 1u);
}

}  // namespace
