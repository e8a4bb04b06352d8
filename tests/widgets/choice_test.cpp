/*
 * Checks how a Choice ties a group of nodes to one chosen number, and how it serves as a tick box.
 * The fixture writes a layout to the test's folder, loads it and leaves the binding to each test.
 * Taps then go through the screen to the bound handler, which records them in told, while looks
 * reads the drawn result. Choices made by code are drawn but must leave those records unchanged.
 */
#include "widgets/choice.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/engine/drawable/sprite.h"
#include "tests/support/ui/layout_text.h"
#include "tests/support/ui/stage.h"

namespace {

using testing::ElementsAre;

// Passed as the layout's tapEffectType; the press test below relies on it for the colour change.
constexpr int darken = 2;

/// A sprite of the pack that takes touches, darkening while pressed, centred on a point where y grows downwards.
std::string picture(std::string_view name, std::string_view image, int x, int y) {
  return layoutEntry("Sprite", {{"imageFile", image},
                                {"var", name},
                                {"pos", fmt::format("{{{},{}}}", x, y)},
                                {"touchEnable", "1"},
                                {"tapEffectType", std::to_string(darken)}});
}

/// Three round options in a row, a square box, and a wide row whose mark is its own node.
class Choices : public Stage {
 protected:
  // The layout file has to exist before initLayerWithMapFile reads it. Options lie at x 200, 300
  // and 400, and the mark lies apart from the middle of its row, at 760 against 600.
  Choices() {
    std::string entries;
    for (int option = 0; option < 3; ++option) {
      entries += picture(fmt::format("option{}", option), "atlas/yuan-1.png", 200 + 100 * option, 200);
    }
    entries += picture("box", "atlas/fang-1.png", 200, 350);
    entries += picture("row", "public/pop_button3_1.png", 600, 450);
    entries += layoutEntry("Sprite", {{"imageFile", "atlas/fang-1.png"}, {"var", "mark"}, {"pos", "{760,450}"}});
    folder.write("ui/choices.map", layoutText(entries));
    screen = show(make<UILayer>());
    // An EXPECT, since the ASSERT macros return from the function and don't compile in a
    // constructor.
    EXPECT_TRUE(screen->initLayerWithMapFile("choices.map"));
    frames(1);
  }

  /// The file name of each node's picture.
  std::vector<std::string> looks(const std::vector<std::string>& names) const {
    std::vector<std::string> files;
    for (const std::string& name : names) {
      const std::string& path = screen->node<Sprite>(name)->pictureName();
      // A name without a slash stays whole, because npos + 1 is 0.
      files.push_back(path.substr(path.rfind('/') + 1));
    }
    return files;
  }

  // These names must match the ones that the constructor writes into the layout.
  const std::vector<std::string> options = Choice::numbered("option", 0, 3);
  UILayer* screen = nullptr;
  Choice choice;
  std::vector<int> told;
};

TEST_F(Choices, ATapChoosesItsOptionAloneAndTellsItEvenWhenItWasChosen) {
  choice.bind(*screen, options, Choice::dot(), [this](int option) { told.push_back(option); });
  // Until something is chosen, the layout's pictures stand.
  EXPECT_EQ(choice.chosen(), std::nullopt);

  tap("option2");
  EXPECT_THAT(looks(options), ElementsAre("yuan-1.png", "yuan-1.png", "yuan-2.png"));
  // The second tap on option0 changes no picture but is told again, which gives the second 0 in
  // told.
  tap("option0");
  tap("option0");
  EXPECT_THAT(looks(options), ElementsAre("yuan-2.png", "yuan-1.png", "yuan-1.png"));
  EXPECT_THAT(told, ElementsAre(2, 0, 0));
  EXPECT_EQ(choice.chosen(), 0);

  // The screen's own choice is drawn, and told to nobody; a number outside the options chooses none.
  choice.choose(1);
  EXPECT_THAT(looks(options), ElementsAre("yuan-1.png", "yuan-2.png", "yuan-1.png"));
  // The options are 0 to 2, so 3 is the first number outside them.
  choice.choose(3);
  EXPECT_THAT(looks(options), ElementsAre("yuan-1.png", "yuan-1.png", "yuan-1.png"));
  EXPECT_EQ(choice.chosen(), std::nullopt);
  EXPECT_THAT(told, ElementsAre(2, 0, 0));
}

TEST_F(Choices, AnOptionKeepsThePressOfItsLayoutAndALookOfItsOwn) {
  // One look for each option, in the same order. Choice::pictures takes the chosen picture first,
  // then the unchosen one.
  choice.bind(*screen, {"option0", "row"},
              {Choice::dot(), Choice::pictures("public/pop_button3.png", "public/pop_button3_1.png")},
              [this](int option) { told.push_back(option); });
  const Color before = screen->node("row")->color();
  // Press and release are driven apart, as a tap would be over before the darkened colour could be
  // read.
  driver.press(screen->node("row")->worldBox().centre());
  EXPECT_NE(screen->node("row")->color(), before);
  driver.release();
  EXPECT_EQ(screen->node("row")->color(), before);
  EXPECT_THAT(looks({"option0", "row"}), ElementsAre("yuan-1.png", "pop_button3.png"));
  // The number told is the position in the bound list: "row" is second, hence 1.
  EXPECT_THAT(told, ElementsAre(1));
}

// A layout may give a node a picture of its own size, which a redraw in the unchosen look would change.
TEST_F(Choices, OnlyTheOptionsWhoseLookChangesAreDrawn) {
  choice.bind(*screen, {"option0", "row"}, Choice::dot());
  choice.choose(0);
  // The row was unchosen before and after, so it keeps the layout's picture; a redraw of all
  // options would have given it "yuan-1.png".
  EXPECT_THAT(looks({"option0", "row"}), ElementsAre("yuan-2.png", "pop_button3_1.png"));
  choice.choose(1);
  EXPECT_THAT(looks({"option0", "row"}), ElementsAre("yuan-1.png", "yuan-2.png"));
}

TEST_F(Choices, WithoutAHandlerTheTapsStayTheScreensAndTheLooksFollowItsChoice) {
  // The screen's own handler is set before bind, which must leave it in place when given none.
  screen->onTap("option1", [this] { told.push_back(1); });
  choice.bind(*screen, options, Choice::dot());
  tap("option1");
  EXPECT_THAT(told, ElementsAre(1));
  EXPECT_THAT(looks(options), ElementsAre("yuan-1.png", "yuan-1.png", "yuan-1.png"));
  choice.choose(1);
  EXPECT_THAT(looks(options), ElementsAre("yuan-1.png", "yuan-2.png", "yuan-1.png"));
}

TEST_F(Choices, ABoxIsTickedAndClearedByTapsOnItsAreaAndTellsWhichEachTime) {
  std::vector<bool> ticks;
  Choice box, row;
  box.bindBox(*screen, "box", Choice::tickBox(), [&](bool ticked) { ticks.push_back(ticked); });
  // The first name is the area that takes the tap and the second the node that is redrawn, so the
  // row's own picture never changes here.
  row.bindBox(*screen, "row", "mark", Choice::tickBox(), [&](bool ticked) { ticks.push_back(ticked); });
  EXPECT_FALSE(box.ticked());

  tap("box");
  tap("row");
  EXPECT_THAT(looks({"box", "mark", "row"}), ElementsAre("fang-2.png", "fang-2.png", "pop_button3_1.png"));
  // Only the box goes back; the two boxes share the ticks list but not their state.
  tap("box");
  EXPECT_THAT(looks({"box", "mark"}), ElementsAre("fang-1.png", "fang-2.png"));
  EXPECT_THAT(ticks, ElementsAre(true, true, false));
  EXPECT_FALSE(box.ticked());
  EXPECT_TRUE(row.ticked());

  // Ticks set by code are drawn without a call to the handler, so the list keeps its three
  // entries.
  box.tick(true);
  row.tick(false);
  EXPECT_THAT(looks({"box", "mark"}), ElementsAre("fang-2.png", "fang-1.png"));
  EXPECT_THAT(ticks, ElementsAre(true, true, false));
}

}  // namespace
