/*
 * Opens dialogs, banners, waiting overlays, menus and alerts above a screen and checks what they
 * show, whether they block touches and when they close. The fixture's screen counts the taps that
 * reach it, and callbacks made by noting write to the shared list calls, so a test can tell a
 * blocked tap from an answered one. Opening, closing and time limits run on simulated time, so
 * tests wait or step frames before they check.
 */
#include "ui/prompt/prompts.h"

#include "core/battle_run.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/ui/stage.h"
#include "ui/prompt/alert_btn_model.h"
#include "ui/prompt/frames.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/prompt/simple_info_layer.h"
#include "ui/prompt/wait_layer.h"

namespace {

using testing::ElementsAre;

class Prompts : public Stage {
 protected:
  Prompts() {
    // Covers the whole screen with a touch area, so a tap that no prompt holds back raises the
    // counter.
    screen->addTouchRect(screen).setCallFunc([this] { ++tapsBelow; });
  }

  // Really taps near the screen's corner, so it can change what it tests: an open menu closes on
  // it.
  bool tapsGetThrough() {
    const int before = tapsBelow;
    tap({20, 20});
    return tapsBelow > before;
  }

  Callback noting(std::string what) {
    // The callback is tied to the screen and does nothing once the screen is gone. The text is
    // captured by value because the callback outlives this call.
    return {*screen, [this, what] { calls.push_back(what); }};
  }

  UILayer* screen = show(createScreen<UILayer>());
  int tapsBelow = 0;
  std::vector<std::string> calls;
};

TEST_F(Prompts, EachButtonOfAChoiceCallsBackAndCloses) {
  for (const char* button : {"btn_confirm", "btn_cancel", "btn_close"}) {
    showNotification({.message = "Sell it?",
                      .type = NotificationType::Choice,
                      .onConfirm = noting("confirm"),
                      .onCancel = noting("cancel"),
                      .onClose = noting("close")});
    // Lets the opening finish, so that the button is tapped at its full size.
    wait(0.5);
    EXPECT_FALSE(tapsGetThrough());
    tap(button);
    frames(1);
    EXPECT_EQ(shownWarning(), "");
  }
  EXPECT_THAT(calls, ElementsAre("confirm", "cancel", "close"));
}

// The box grows from nothing, past its size and back, while its buttons are already there to be touched.
TEST_F(Prompts, AButtonAnswersWhereItIsDrawnAtEveryFrameOfTheOpening) {
  constexpr int openingFrames = 24;  // a little over the 0.35 s that it takes
  for (const auto& [button, call] : {std::pair{"btn_confirm", "confirm"}, {"btn_cancel", "cancel"}}) {
    for (int frame = 1; frame <= openingFrames; ++frame) {
      // Near each corner of the picture, and in its middle.
      for (const Point spot : {Point{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}}) {
        calls.clear();
        showNotification({.message = "Fight now?",
                          .type = NotificationType::Choice,
                          .onConfirm = noting("confirm"),
                          .onCancel = noting("cancel")});
        frames(frame);
        // Must be read after the frames have passed, since the box changes with each one.
        const Rect drawn = nodeNamed(button)->worldBox();
        tap(drawn.origin + Point{drawn.size.width * spot.x, drawn.size.height * spot.y});
        frames(1);
        // Clears the box before the next turn, or it would lie under the next one and disturb its
        // taps.
        clearPrompts();
        EXPECT_THAT(calls, ElementsAre(call))
            << button << " at frame " << frame << ", at " << spot.x << ", " << spot.y << " of its picture";
      }
    }
  }
}

TEST_F(Prompts, BoxesStackAndACallBackEndsWithItsScreen) {
  Utility::showConfirmCallFun("lower", noting("lower"));
  showNotification(
      {.message = "upper", .type = NotificationType::Confirm, .onConfirm = noting("upper"), .closeOnConfirm = false});
  // closeOnConfirm is false, so the box stays and answers twice; dismiss then uncovers the lower
  // one.
  confirm();
  confirm();
  dismiss();
  EXPECT_EQ(shownWarning(), "lower");

  screen->removeFromParent();
  // The lower box still closes on confirm, but its callback ended with the screen.
  confirm();
  EXPECT_THAT(calls, ElementsAre("upper", "upper"));
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(Prompts, ABoxWhoseFrameHasNoWidthIsBareButAnswers) {
  // Replaces the frame's picture by one of width 0, from which no border can be cut.
  addFlatPicture("images/ui_2window/2ui-1.png", 0, 10);
  EXPECT_EQ(Utility::createNotifyBgLayer({300, 200})->childCount(), 0);
  Utility::showWarningCallFunWithKey("error0", noting("confirm"));
  wait(0.5);
  confirm();
  EXPECT_THAT(calls, ElementsAre("confirm"));
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(Prompts, ABannerLetsTapsThroughAndLeavesByItself) {
  Utility::showInfoNotify("error0", 5);
  wait(2.5);
  EXPECT_EQ(shownBanner(), word("warningWord.plist", "error0") + " 5");
  // Checked while the banner is still up; it is gone half a second later, at 3 seconds.
  EXPECT_TRUE(tapsGetThrough());
  wait(0.5);
  EXPECT_EQ(shownBanner(), "");
}

TEST_F(Prompts, TheOverlayStaysUntilItsLastNameIsRemoved) {
  Utility::addWaitLayer("a");
  Utility::addWaitLayer("b");
  Utility::addWaitLayer("b");
  Utility::removeWaitLayer("a");
  EXPECT_FALSE(tapsGetThrough());
  // Adding a known name again can change whether the overlay holds back taps. Names are not
  // counted: "b" was added three times, and one removal ends it.
  Utility::addWaitLayer("b", false);
  EXPECT_TRUE(tapsGetThrough());
  Utility::removeWaitLayer("b");
  EXPECT_FALSE(isWaiting());

  battleRun::begin();
  Utility::addWaitLayer("a");
  // The end of a battle run drops names that were added during it.
  battleRun::end();
  EXPECT_FALSE(isWaiting());
}

TEST_F(Prompts, TheOverlaysTimeOutPausesButNeverStartsAnew) {
  Utility::addWaitLayer("a");
  wait(10);
  // This call pauses the time limit, and the next one lets it run on. Counted time is 10 + 4.9 =
  // 14.9 seconds at the first check and 15.1 at the second; the 20 between do not count.
  Utility::addWaitLayer("b", true, true);
  wait(20);
  Utility::addWaitLayer("c");
  wait(4.9);
  EXPECT_TRUE(isWaiting());
  wait(0.2);
  EXPECT_FALSE(isWaiting());
}

TEST_F(Prompts, AMenuIsTappedWhereItWasPlacedAndClosesFromOutside) {
  auto built = createScreen<PopMenuLayer>();
  for (const char* item : {"Chat", "Inspect", "Add"}) built->addMenuItem(item, noting(item));
  built->completeAdd(PopMenuLayer::Arrow::LeftTop);
  built->setPosition(400, 200);
  const Handle<PopMenuLayer> menu = show(std::move(built));
  EXPECT_EQ(menu->size(), (Size{116, 173}));

  const Node* inspect = menu->touchAreas()[1]->node();
  // The x is the menu's middle, 400 + 116 / 2 = 458. The press and release are separate so that
  // the dark state can be seen between them.
  driver.press({458, 200 + 102 - 23});
  EXPECT_EQ(inspect->color(), (Color{128, 128, 128})) << "dark under the finger";
  driver.release();
  EXPECT_EQ(inspect->color(), engine::color::white);
  EXPECT_THAT(calls, ElementsAre("Inspect"));
  // Choosing an item leaves the menu open. This tap outside closes it and is swallowed, so the
  // handle must be empty only afterwards.
  EXPECT_FALSE(tapsGetThrough());
  EXPECT_FALSE(menu);
}

TEST_F(Prompts, AMenuCompletedAgainForAnotherArrowKeepsOneFrame) {
  auto menu = createScreen<PopMenuLayer>();
  for (const char* item : {"Chat", "Inspect"}) menu->addMenuItem(item, noting(item));
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  const std::size_t once = menu->children().size();
  menu->completeAdd(PopMenuLayer::Arrow::LeftBottom);
  EXPECT_EQ(menu->children().size(), once);
  // Two items and one frame; completing the menu again must replace the frame, not add to it.
  EXPECT_EQ(once, 3u);
}

TEST_F(Prompts, ASimpleNoteLastsTwoSeconds) {
  const Handle<Node> note = show(SimpleInfoLayer::layerWithContent("Double experience"));
  wait(1.9);
  EXPECT_THAT(texts(), ElementsAre("Double experience"));
  wait(0.2);
  EXPECT_FALSE(note);
}

TEST_F(Prompts, AnAlertPlaysOnItsParentOnlyWhileItIsShown) {
  for (const ActSuperType type : {ActSuperType::Badge, ActSuperType::Burst}) {
    Node* icon = show(make<Node>());
    AlertBtnModel* alert = AlertBtnModel::create("loadingAtt-2-2.act", *icon, type);
    alert->setVisible(true);
    wait(0.45);
    // One child stays on the icon after hiding, so at this moment a Badge plays one node and a
    // Burst two.
    EXPECT_EQ(icon->childCount(), type == ActSuperType::Badge ? 2 : 3);
    alert->setVisible(false);
    // Long enough for a repeat to show up if hiding had not stopped the alert.
    wait(5);
    EXPECT_EQ(icon->childCount(), 1);
  }
}

}  // namespace
