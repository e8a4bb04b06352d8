/*
 * Plays short scripts of commands against a running stage and checks both what they do on screen
 * and what a failing line reports. The text goes through play() into a new Script, which acts on
 * the stage through the driver; an empty result means that the script reached its end, otherwise
 * it holds the number of the line, the line itself and the reason. What the tree command prints
 * gathers in the fixture's stream. The later tests also ask the driver directly what it tells of
 * picture reads and when it lets a frame pass while something is still awaited.
 */
#include "sandbox/host/driver/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/text/edit_box.h"
#include "sandbox/host/shortcuts/route_commands.h"
#include "tests/support/game/game.h"
#include "tests/support/ui/stage.h"
#include "ui/list/scroll_layer.h"
#include "ui/screen/ui_layer.h"
#include "ui/text/edit_box_over.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// A small screen for the scripts to act upon. Its label lab_signed reads "Nobody" until btn_sign
// is tapped, which is how the tests tell whether a tap arrived.
class SignLayer : public UILayer {
 public:
  bool init() override {
    if (!initLayerWithMapFile("script_trial.map")) return false;
    auto* box = addEditBoxOver(node("input_bg"), {.background = "script_trial/field.png"});
    // The field is read at the moment of the tap, so signing with nothing typed replaces "Nobody"
    // by an empty text.
    onTap("btn_sign", [this, box] { setText("lab_signed", box->text()); });
    // The drag test relies on this: a finger that goes down on btn_close and lifts somewhere else
    // must leave the screen open.
    setMoveCancelsTap(true);
    onTap("btn_close", &SignLayer::handleClose);
    return true;
  }
};

// Each call makes its own Script, so line numbers begin again at 1 and a number noted by count is
// forgotten between calls. The stage and the driver carry on from where the last call left them.
sandbox::Script::Failure play(sandbox::Driver& driver, std::ostream& printed, const std::string& text) {
  std::istringstream lines(text);
  return sandbox::Script(driver, printed).run(lines);
}

class Scripts : public Stage {
 protected:
  sandbox::Script::Failure run(const std::string& text) { return play(driver, printed, text); }

  // Not cleared between calls, so it holds the output of each run() of one test, in order.
  std::ostringstream printed;
};

/// The veteran on the home screen, where every route of the game is known.
class GameScripts : public Veteran {
 protected:
  sandbox::Script::Failure run(const std::string& text) { return play(driver, printed, text); }

  std::ostringstream printed;
};

TEST_F(Scripts, WaitForAScreenTypeTapAndPrintWhatIsVisible) {
  // The screen does not exist yet when the script begins, so the until command has to let game
  // time run until it appears.
  scene().after("open", 5, [] {
    auto next = engine::make<Scene>();
    next->addChild(createScreen<SignLayer>());
    engine::director().replaceScene(std::move(next), 1);
  });
  // The blank in the name checks that shot takes the rest of its line as one path.
  const auto picture = folder.path() / "a shot.png";
  // The doubled backslash hands the script a backslash and an n; a real line break there would end
  // the type command early. The label later shows the text without either of them.
  EXPECT_EQ(run("# a remark\n\nuntil SignLayer script_trial.map\ntap input_bg\ntype Ada 龙\\n\ntap "
                "SignLayer/btn_sign\ntree\nshot " +
                picture.string()),
            std::nullopt);

  EXPECT_THAT(printed.str(), AllOf(HasSubstr("SignLayer (script_trial.map) at 480 320"),
                                   HasSubstr("  lab_signed \"Ada 龙\""), Not(HasSubstr("Secret"))));
  // The new scene is due after 5 seconds and its transition takes 1, so the script should end near
  // second 6. That leaves 0.3 seconds for the taps, the typing and the shot together.
  EXPECT_NEAR(engine::wallClock().preciseNow() - sandbox::Driver::startTime, 6, 0.3);
  EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(Scripts, TouchTheTopmostScreenAndADragOffAButtonIsNoTap) {
  // A handle turns false once its screen is gone, which tells apart two screens with the same
  // names on them.
  const Handle<SignLayer> below = show(createScreen<SignLayer>());
  const Handle<SignLayer> above = show(createScreen<SignLayer>());
  EXPECT_EQ(run("drag btn_close lab_signed"), std::nullopt);
  EXPECT_TRUE(above);
  EXPECT_EQ(run("tap btn_close"), std::nullopt);
  EXPECT_FALSE(above);
  EXPECT_EQ(textOf("lab_signed"), "Nobody");
  // This tap goes by coordinates instead of a name. It lands on the sign button of the remaining
  // screen, whose field is still empty, so the label changes from "Nobody" to nothing.
  EXPECT_EQ(run("tap 480 210"), std::nullopt);
  EXPECT_EQ(textOf("lab_signed"), "");
  EXPECT_TRUE(below);
}

TEST_F(Scripts, TapATextOrTheNthOfANameAndSeeWhatIsWritten) {
  const Handle<SignLayer> below = show(createScreen<SignLayer>());
  const Handle<SignLayer> above = show(createScreen<SignLayer>());
  // Counted in drawing order, the second is the one on top.
  EXPECT_THAT(run("tap btn_close 3"), Optional(HasSubstr("only 2 nodes named btn_close are shown")));
  // see is content with a part of a text, here the middle of "Nobody", while a quoted text for tap
  // has to match in full: "Sign" is found below and "Sig" is refused.
  EXPECT_EQ(run("see obod\ntap btn_close 2"), std::nullopt);
  EXPECT_FALSE(above);
  EXPECT_TRUE(below);
  EXPECT_EQ(run("tap input_bg\ntype Ada\ntap \"Sign\"\nsee Ada"), std::nullopt);
  EXPECT_EQ(textOf("lab_signed"), "Ada");

  // One screen is left by now, so asking for the second btn_close fails on the count. The number
  // starts at 1 and must be whole, which makes 0 and 1.5 errors of form instead.
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"see Secret", "no text with \"Secret\" is shown"},
      {"tap \"Secret\"", "no text \"Secret\" is shown"},
      {"tap \"Sig\"", "no text \"Sig\" is shown"},
      {"tap btn_close 2", "only 1 nodes named btn_close are shown"},
      {"tap btn_close 0", "expected: tap NAME [N]"},
      {"tap btn_close 1.5", "expected: tap NAME [N]"},
      {"drag 1 2 3", "expected: drag NAME NAME, or drag X Y X Y"},
      {"drag 1 2 3 x", "expected: drag NAME NAME, or drag X Y X Y"}};
  for (const auto& [line, reason] : refused) {
    EXPECT_THAT(run(std::string(line)), Optional(HasSubstr(fmt::format("line 1: {}: {}", line, reason))));
  }
}

TEST_F(Scripts, ACountIsReadAsItMovesFromWhatWasNoted) {
  show(createScreen<SignLayer>());
  // Ends in a line break so that further commands can be appended to it.
  const std::string signed41 = "tap input_bg\ntype 41\ntap SignLayer/btn_sign\ncount lab_signed\n";
  // Typing 7 after 41 makes 417, since the field keeps what it had. The first count notes 41, and
  // 41 + 376 = 417 passes; +0 then passes only because each count also renews the note to 417.
  EXPECT_EQ(run(signed41 + "tap input_bg\ntype 7\ntap SignLayer/btn_sign\ncount lab_signed +376\ncount lab_signed +0"),
            std::nullopt);
  EXPECT_EQ(textOf("lab_signed"), "417");
  EXPECT_THAT(run("count lab_signed\ncount lab_signed -1"),
              Optional(HasSubstr("line 2: count lab_signed -1: lab_signed shows 417 where 417 -1 makes 416")));
  // A change needs an earlier count in the same script; the 417 noted by the calls above went away
  // with their Script.
  EXPECT_THAT(run("count lab_signed +1"), Optional(HasSubstr("lab_signed was not counted before")));
  EXPECT_THAT(run("count btn_sign"), Optional(HasSubstr("btn_sign shows no number")));
  EXPECT_THAT(run("count lab_signed many"), Optional(HasSubstr("expected: count NAME [CHANGE]")));
}

// As a device put down for the night: the clock moves on, and the frames between are not played.
TEST_F(Scripts, LaterMovesTheClockOnWithoutTheFramesBetween) {
  show(createScreen<SignLayer>());
  const double before = engine::wallClock().preciseNow();
  const std::uint64_t frames = engine::director().frameCount();
  EXPECT_EQ(run("later 14400"), std::nullopt);
  EXPECT_DOUBLE_EQ(engine::wallClock().preciseNow(), before + 14400);
  // The clock has moved by four hours while the frame count stands still, so whatever works frame
  // by frame has not run in between.
  EXPECT_EQ(engine::director().frameCount(), frames);
  // 14400 is accepted above and 90000 is refused here, so there is an upper limit somewhere
  // between them. The refusal names the form of the command, as it does for a missing or negative
  // number.
  for (const std::string line : {"later", "later -1", "later soon", "later 90000", "later 1 2"}) {
    EXPECT_THAT(run(line), Optional(HasSubstr("expected: later SECONDS"))) << line;
  }
}

TEST_F(Scripts, AFingerCannotTapWhatLiesOutsideTheWindow) {
  const Handle<SignLayer> screen = show(createScreen<SignLayer>());
  // The button keeps its place in the tree but moves 2000 points to the right with its screen. The
  // command has to fail instead of sending a touch that no finger could make, so the label stays
  // "Nobody".
  screen->setPosition({2000, 0});
  EXPECT_THAT(run("tap btn_sign"), Optional(HasSubstr("btn_sign lies outside the window")));
  EXPECT_EQ(textOf("lab_signed"), "Nobody");
}

TEST_F(Scripts, StopAtTheFirstLineThatFailsAndNameIt) {
  show(createScreen<SignLayer>());
  // These lines fail for different reasons: an unknown command, a missing or bad argument, a
  // screen that does not come, a node that is not shown, and typing without a field tapped first.
  // "wait nan" is listed because many number readers accept it.
  for (const std::string line : {"dance", "wait", "wait -1", "wait nan", "until BagLayer", "until SignLayer bag.map",
                                 "until SignLayer script_trial.map now", "tap lab_hidden", "tap 1 x",
                                 "tap BagLayer/btn_sign", "drag btn_sign nowhere", "type hello", "shot"}) {
    EXPECT_THAT(run("wait 0.1\n" + line + "\ntap btn_close"), Optional(HasSubstr("line 2: " + line + ": ")));
  }
  EXPECT_TRUE(shown<SignLayer>());
}

TEST_F(GameScripts, OpenScenesAndPopUpsByNumberWithTheirArgument) {
  // The tree lists both layers, so the pop-up opens over the scene and does not replace it. The 1
  // after 99 is the argument handed to the pop-up.
  EXPECT_EQ(run("scene 16\npopup 99 1\ntree"), std::nullopt);
  EXPECT_THAT(printed.str(), AllOf(HasSubstr("BagLayer (bag - 2.map)"), HasSubstr("HelpLayer (help_equipment.map)")));

  const std::pair<std::string_view, std::string_view> refused[] = {{"scene 3", "there is no such scene"},
                                                                   {"scene bag", "expected: scene ID"},
                                                                   {"popup 1000", "there is no such pop-up"},
                                                                   {"popup 99 one", "expected: popup ID [INT]"},
                                                                   {"popup 99 1 2", "expected: popup ID [INT]"}};
  for (const auto& [line, reason] : refused) {
    EXPECT_THAT(run(std::string(line)), Optional(HasSubstr(fmt::format("line 1: {}: {}", line, reason))));
  }
}

TEST_F(GameScripts, ARouteOpenedWithoutANumberHasWhatItsOpenerWouldGiveIt) {
  std::istringstream lines("popup 159\ntree");
  sandbox::Script script(driver, printed);
  // The extra commands have to be added before run() reads the first line, which is why this test
  // builds its Script by hand instead of calling play().
  sandbox::addPreparedRouteCommands(script, driver, server);
  EXPECT_EQ(script.run(lines), std::nullopt);
  // The repair of the mecha at the first berth, as the mecha's own screen opens it after the server told of it.
  EXPECT_THAT(printed.str(), AllOf(HasSubstr("DefCoastMechaRepairLayer (xiufu.map)"), HasSubstr("\"Breakwater\"")));
}

TEST_F(GameScripts, DragBetweenPointsTurnsTheGlobeToABuildingOutOfSight) {
  EXPECT_EQ(run("until HomeLayer"), std::nullopt);
  EXPECT_THAT(run("tap btn_treasure"), Optional(HasSubstr("lies outside the window")));
  // The finger moves 600 points to the right across the globe, and the wait gives the turn time
  // before the tap, which was refused just above.
  EXPECT_EQ(run("drag 300 300 900 300\nwait 2\ntap btn_treasure\nuntil TreasureLayer"), std::nullopt);
}

// Asked to, the driver tells each picture file that the game reads on the main thread, with the script's line and the
// screen on show, of which a list's content is a part; what a shot reads to show pictures whole is not the game's, and
// is not told.
TEST_F(Scripts, EachPictureReadOnTheMainThreadIsToldWithItsLineAndScreen) {
  std::ostringstream told;
  driver.tellPicturesRead(told);
  // The counter belongs to the texture cache and may already stand above zero, so the test
  // compares the difference.
  const std::size_t before = engine::textureCache().filesReadInPlace();
  scene().after("open", 0.5f, [] {
    Owned<SignLayer> screen = createScreen<SignLayer>();
    screen->addChild(ScrollLayer::layerWithWidthAndHeight(ScrollDirection::Vertical, 200, 100));
    engine::director().runningScene()->addChild(std::move(screen));
  });
  const auto picture = folder.path() / "shot.png";
  ASSERT_EQ(run("wait 1\nshot " + picture.string()), std::nullopt);

  const std::string lines = told.str();
  EXPECT_THAT(lines, HasSubstr("picture file read on the main thread: images/script_trial/field.png, at line 1: wait "
                               "1, SignLayer\n"));
  // One line is told for each file read since the start, less those read by the shot. With 5 reads
  // of which 2 were for the shot, 3 lines are due.
  EXPECT_EQ(std::ranges::count(lines, '\n'),
            engine::textureCache().filesReadInPlace() - before - driver.picturesReadByCaptures());
}

TEST_F(Scripts, NoFramePassesWhileSomethingIsBusy) {
  int pollsLeft = 5;
  // The callback returns true while busy. Counting down from 5 it says so four times, at 4, 3, 2
  // and 1, and the fifth poll lets the frame through; the check accepts values below 0 because
  // polling may go on in later frames.
  driver.waitFor([&] { return --pollsLeft > 0; });
  scene().everyFrame("check", [&] { EXPECT_LE(pollsLeft, 0); });
  frames(2);
}

// A server that is slow to answer, as on a loaded machine, is waited for as long as anything moves, however long that
// takes; one that never answers is told of once and left behind, and game time goes on.
TEST_F(Scripts, ASlowServerIsWaitedForAndOneThatNeverAnswersIsTold) {
  std::vector<std::string> told;
  // The listener writes into a local vector, so the earlier one is put back at the end; otherwise
  // later log lines would reach a vector that is gone.
  const engine::LogListener earlier = engine::setLogListener([&](std::string_view line) {
    if (line.starts_with("The driver stops waiting")) told.emplace_back(line);
  });
  constexpr double patience = 0.2;
  driver.setPatienceWhenStuck(patience);
  std::uint64_t moved = 0;
  driver.countProgress([&] { return moved; });

  // It answers after five times the patience, with a little moving every time that the driver looks.
  const auto answers = std::chrono::steady_clock::now() + std::chrono::duration<double>(5 * patience);
  bool answered = false;
  driver.waitFor(
      [&] {
        // Each poll counts as progress, so the patience of 0.2 seconds starts anew and the wait
        // can last the full second until the answer.
        ++moved;
        answered = answered || std::chrono::steady_clock::now() >= answers;
        return !answered;
      },
      "the slow server");
  int framesShown = 0;
  scene().everyFrame("check", [&] {
    EXPECT_TRUE(answered);
    ++framesShown;
  });
  frames(2);
  EXPECT_EQ(framesShown, 2);
  EXPECT_THAT(told, testing::IsEmpty());

  // This wait never ends by itself. Three more frames must still come, from 2 to 5, and the log
  // must hold one line about it, not one for each frame.
  driver.waitFor([] { return true; }, "the silent server");
  frames(3);
  EXPECT_EQ(framesShown, 5);
  EXPECT_THAT(told, testing::ElementsAre(HasSubstr("The driver stops waiting for the silent server")));
  engine::setLogListener(earlier);
}

}  // namespace
