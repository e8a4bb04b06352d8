/*
 * Builds small screens out of coloured grounds, labels and pictures, and checks which faults a
 * player would see on them. After a frame has passed, sightFaults() goes over what is on stage and
 * returns a list; a test expects either an empty list or exactly the named faults in order, so an
 * extra finding fails it as much as a missing one. Many tests set a faulty case beside a similar
 * one that is in order, to hold the line between the two. The last test checks that a script's
 * shot fails on such a fault when told to.
 */
#include "sandbox/host/driver/sight.h"

#include <sstream>

#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"
#include "platform/engine/text/edit_box.h"
#include "sandbox/host/driver/script.h"
#include "tests/support/ui/stage.h"
#include "ui/prompt/frames.h"
#include "ui/screen/ui_layer.h"
#include "widgets/badges.h"

namespace sandbox {
// Lets GoogleTest print a fault in words when a match fails. It has to stand in the namespace of
// SightFault, because it is found through the type of its argument.
void PrintTo(const SightFault& fault, std::ostream* out) { *out << fault.describe(); }
}  // namespace sandbox

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// The name must match in full but the reason only in part, so the tests need not fix measured
// figures that depend on fonts and pictures.
auto faultOf(std::string shown, std::string why) {
  return AllOf(Field(&sandbox::SightFault::shown, shown), Field(&sandbox::SightFault::why, HasSubstr(why)));
}

/// Screens of plain nodes, each on a ground of its own.
class Sight : public Stage {
 protected:
  /// A screen with a ground of that colour and size, whose middle is at the point.
  UILayer& screen(Color4 colour, Size size, Point middle) {
    UILayer* layer = show(engine::make<UILayer>());
    auto* ground = layer->addChild(engine::ColorLayer::create(colour, size));
    // The ground is placed by its lower left corner, so half the size is taken off: 400 by 300
    // around (480, 320) starts at (280, 170) and reaches (680, 470).
    ground->setPosition(middle.x - size.width / 2, middle.y - size.height / 2);
    return *layer;
  }

  // Every label made here has the same font and size, so place, length and colour are what decide
  // between fault and no fault. The node it is added to keeps the label; the reference is for
  // changing it afterwards.
  static Label& write(Node& on, std::string_view text, Point at, Color colour = engine::color::white) {
    Label* label = on.addChild(Label::create(text, "Helvetica", 24));
    label->setPosition(at);
    label->setColor(colour);
    return *label;
  }

  std::vector<sandbox::SightFault> faults() {
    // A frame is played before each look, so nodes added since the last call are taken in and a
    // started action is under way.
    frames(1);
    return sandbox::sightFaults(driver);
  }

  static constexpr Color4 night{20, 24, 40, 255};
};

TEST_F(Sight, ReadsLightTextOnADarkGroundInsideItAsWhole) {
  Node& home = screen(night, {600, 300}, {480, 320});
  write(home, "Village Well", {480, 360});
  write(home, "Draws left: 3", {480, 300}, {250, 220, 120});
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, FindsTextsOverEachOtherPastTheirGroundAndUnreadable) {
  Node& home = screen(night, {400, 300}, {480, 320});
  write(home, "Hand over", {400, 380});
  // Drawn after "Hand over" and only 20 points to the right and 4 up from it, so the letters
  // collide. The later text is the one reported; the earlier one gets no entry of its own.
  write(home, "Double stars", {420, 384});
  write(home, "A line that is far too long for the panel that it is written on", {480, 250});
  // Nearly the colour of the ground it stands on. The expected "reads at 1." leaves the decimals
  // open.
  write(home, "Slave master", {480, 300}, {40, 44, 70});
  EXPECT_THAT(faults(),
              ElementsAre(faultOf("Double stars", "lies over"),
                          faultOf("A line that is far too long for the panel that it is written on", "points past the"),
                          faultOf("Slave master", "reads at 1.")));
}

TEST_F(Sight, FindsAPictureOutOfItsSlot) {
  Node& home = screen(night, {600, 300}, {480, 320});
  Sprite* slot = home.addChild(Sprite::create("images/atlas/fang-1.png"));
  slot->setPosition(400, 320);
  Sprite* inSlot = slot->addChild(Sprite::create("images/atlas/fang-2.png"));
  inSlot->setPosition(slot->width() / 2, slot->height() / 2);
  Sprite* pastSlot = slot->addChild(Sprite::create("images/atlas/fang-2.png"));
  // Its middle sits on the right edge of the slot, so half the picture hangs out. Both inner
  // pictures share one name, and it is the single entry in the list that shows the centred one was
  // not reported.
  pastSlot->setPosition(slot->width(), slot->height() / 2);
  EXPECT_THAT(faults(), ElementsAre(faultOf(pastSlot->pictureName(), "past the right edge of")));
}

TEST_F(Sight, LeavesWhatLiesBehindALaterScreenToIt) {
  Node& home = screen(night, {960, 640}, {480, 320});
  write(home, "Hand over", {480, 400});
  write(home, "Behind the dimming", {480, 200}, {40, 44, 70});
  // The black at 150 of 255 dims the whole home, so the dark text there is no longer held against
  // it. The third screen then covers 280 to 680 by 300 to 500, with "Hand over" behind it, and
  // leaves the popup's own text at height 200 free.
  Node& popup = screen({0, 0, 0, 150}, {960, 640}, {480, 320});
  screen(night, {400, 200}, {480, 400});
  write(popup, "Over the home", {480, 200});
  EXPECT_THAT(faults(), IsEmpty());
}

// A pop-up opened on a screen hangs in a dimming layer that the screen holds, as the router puts it there: the screen's
// dark words on a green plate read dimmed, letters and plate alike, and are the pop-up's to cover.
TEST_F(Sight, LeavesWhatThePopupsDimmingDarkensToThePopup) {
  Node& home = screen({76, 174, 60, 255}, {960, 640}, {480, 320});
  write(home, "Mastered", {200, 500}, {70, 40, 15});
  auto* dim = home.addChild(engine::ColorLayer::create({0, 0, 0, 179}));
  auto* holder = dim->addChild(engine::make<engine::Layer>());
  auto* popup = holder->addChild(engine::make<UILayer>());
  auto* card = popup->addChild(engine::ColorLayer::create(night, {400, 200}));
  // The card reaches from (280, 220) to (680, 420), so "Mastered" at (200, 500) is dimmed but not
  // covered. This keeps the test on the dimming alone.
  card->setPosition(280, 220);
  write(*popup, "Skill", {480, 320});
  EXPECT_THAT(faults(), IsEmpty());
}

// A level's tag is hung across the top of the slot that it marks.
TEST_F(Sight, LetsABadgeHangOnTheRimOfItsSlot) {
  Node& home = screen(night, {600, 300}, {480, 320});
  Sprite* slot = home.addChild(Sprite::create("images/atlas/fang-1.png"));
  slot->setPosition(400, 320);
  Sprite* tag = slot->addChild(Sprite::create("images/ui_bag/lv-di.png"));
  // Half the tag stands above the slot, much as the picture reported earlier stood out at the
  // side, but here nothing may be reported.
  tag->setPosition(slot->width() / 2, slot->height());
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, ReadsATextOnWhatHangsOnItAndOnTheTilesOfOneBand) {
  Node& home = screen(night, {600, 300}, {480, 320});
  Label& name = write(home, "Eirik", {480, 250});
  // The bubble is a child of the label, so its place counts from the label and its dark text must
  // be read against the pale bubble, not against the night ground further back.
  Node* bubble = name.addChild(engine::ColorLayer::create({255, 243, 214, 255}, {220, 50}));
  bubble->setPosition(-80, 60);
  write(*bubble, "Come and try me", {110, 25}, {40, 20, 10});
  for (int tile = 0; tile < 6; ++tile) {
    Sprite* band = home.addChild(Sprite::create("images/jingjichang/hen.png"));
    // Anchored at the left edge, each tile starts where the one before it ends. The text across
    // them has to be judged on the whole band, because the seams between tiles are no edges.
    band->setAnchor({0, 0.5f});
    band->setPosition(360 + tile * band->width(), 380);
  }
  write(home, "Brynja 79000", {480, 380}, {122, 37, 0});
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, LeavesWhatIsDimmedOrStillSlidingIntoPlace) {
  Node& home = screen(night, {960, 640}, {480, 320});
  write(home, "Behind the dimming", {480, 400}, {40, 44, 70});
  Node* dim = home.addChild(engine::ColorLayer::create({0, 0, 0, 150}, {960, 640}));
  Node& popup = *dim->addChild(engine::make<UILayer>());
  write(popup, "Hand over", {480, 200});
  // It overlaps "Hand over", but the action moves it for 5 seconds and the look comes after one
  // frame, so it counts as not yet in place.
  write(popup, "Double stars", {490, 204}).runAction(engine::act::moveBy(5, {0, 120}));
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, LeavesATextUnderTheDimmingOfALaterPopUpToIt) {
  Node& home = screen(night, {960, 640}, {480, 320});
  write(home, "Manors", {480, 400}, {70, 40, 15});
  // A fill of its own screen drawn over it is no pop-up's.
  Node* dim = home.addChild(engine::ColorLayer::create({0, 0, 0, 150}, {960, 640}));
  EXPECT_THAT(faults(), ElementsAre(faultOf("Manors", "reads at")));
  // The same dark fill now holds a screen, one plain node further down. That alone turns it into a
  // pop-up's dimming, and the fault reported a moment ago must vanish.
  dim->addChild(engine::make<Node>())->addChild(engine::make<UILayer>());
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, FindsATextThatFloatsOverTheLabelsOfTheScreenBelow) {
  Node& home = screen(night, {960, 640}, {480, 320});
  write(home, "Hand over", {480, 400});
  // This second screen has no ground, so the label of the first shows through right under its
  // text. Overlap is thus also looked for between screens.
  write(*show(engine::make<UILayer>()), "Month card", {490, 404});
  EXPECT_THAT(faults(), ElementsAre(faultOf("Month card", "lies over")));
}

TEST_F(Sight, HoldsAnEmptyFieldsFaintHintToLessThanATextInItsGrey) {
  Node& home = screen({255, 255, 255, 255}, {600, 300}, {480, 320});
  auto* field = home.addChild(engine::EditBox::create({300, 50}, "images/talk/input_bg.png"));
  field->setPosition(480, 380);
  // The hint passes on white, while a plain label in grey 166 on the same ground is reported.
  field->setPlaceholder("Account name");
  write(home, "Typed in grey", {480, 260}, {166, 166, 166});
  EXPECT_THAT(faults(), ElementsAre(faultOf("Typed in grey", "reads at")));
}

TEST_F(Sight, SeesTheTilesOfABoxAndTheEndsOfABadgeAsOneGround) {
  Node& home = screen(night, {960, 640}, {480, 320});
  Node* box = home.addChild(Utility::createNotifyBgLayer({400, 120}));
  box->setPosition(280, 360);
  write(*box, "Your pet needs 1400 energy.", {200, 60}, {40, 30, 20});
  Node* spot = home.addChild(engine::make<Node>());
  spot->setSize({80, 80});
  spot->setPosition(480, 200);
  Utility::createAlertNum(spot, 23, {1, 1});
  EXPECT_THAT(faults(), IsEmpty());

  // A picture that is no piece of another is a ground of its own, with edges.
  Sprite* plate = home.addChild(Sprite::create("images/public/alert_bg.png"));
  plate->setPosition(480, 90);
  // The text has its middle on the plate's right edge, so about half of it runs over. The box and
  // the badge above stay without a fault in this second look.
  write(home, "Across its edge", {plate->x() + plate->width() / 2, 90});
  EXPECT_THAT(faults(), ElementsAre(faultOf("Across its edge", "past the right edge of")));
}

TEST_F(Sight, FindsACaptionWithNothingAfterIt) {
  Node& home = screen(night, {960, 640}, {480, 320});
  write(home, "Fragments:", {300, 500});
  // A caption is answered by a text on its own line, as 1850 is here, 130 points to the right, or
  // by one just below, as under "Rules:" 35 points down. "Fragments:" has neither.
  write(home, "Your honour:", {300, 380});
  write(home, "1850", {430, 380});
  write(home, "Rules:", {300, 260});
  write(home, "Each fight spends a try.", {380, 225});
  write(home, "Catches left: 0", {300, 120});
  EXPECT_THAT(faults(), ElementsAre(faultOf("Fragments:", "caption with nothing after it")));
  // The same screen is looked at again, now told that nothing was answered; a caption left empty
  // is then expected and is not reported.
  EXPECT_THAT(sandbox::sightFaults(driver, {.answered = false}), IsEmpty()) << "a server that answers nothing";
}

TEST_F(Sight, FindsAWindowBareOverMostOfIt) {
  Node& home = screen(night, {960, 640}, {480, 320});
  Sprite* window = home.addChild(Sprite::create("images/fight-UI/result.png"));
  window->setPosition(480, 320);
  // Lines stand 60 points apart. Two of them leave most of the window empty, and four more, down
  // to 160, fill it.
  const auto line = [&](float y) { write(home, "Iron Oath  Aldric  8  36  4750", {480, y}); };
  line(460);
  line(400);
  EXPECT_THAT(faults(), ElementsAre(faultOf(window->pictureName(), "is bare over")));
  for (const float y : {340, 280, 220, 160}) line(y);
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Sight, FindsAPlateOrARowThatReadsNothingButZero) {
  Node& home = screen(night, {960, 640}, {480, 320});
  const auto plate = [&](std::string_view text, Point at) {
    Sprite* ground = home.addChild(Sprite::create("images/bangpai/name-di.png"));
    ground->setPosition(at);
    write(home, text, at);
  };
  plate("Season 0", {200, 560});
  plate("Season 3", {500, 560});
  const auto row = [&](std::vector<std::string_view> figures, float y) {
    auto* shown = home.addChild(engine::make<UILayer>());
    float x = 200;
    // The step is added before writing, so the figures stand at 320, 440 and 560. A row is a fault
    // only if it holds nothing but zeros, and is reported under its first figure; the 0 between 8
    // and 4750 is fine.
    for (const std::string_view figure : figures) write(*shown, figure, {x += 120, y});
  };
  row({"0", "0", "0"}, 400);
  row({"8", "0", "4750"}, 300);
  EXPECT_THAT(faults(), ElementsAre(faultOf("Season 0", "reads 0 on its plate"), faultOf("0", "row of 3 figures")));
}

TEST_F(Sight, FailsAScriptsShotThatShowsAFaultOnceAskedTo) {
  Node& home = screen(night, {600, 300}, {480, 320});
  write(home, "Hand over", {400, 380});
  write(home, "Double stars", {420, 384});
  const auto play = [&](const std::string& lines) {
    std::ostringstream printed;
    std::istringstream script(lines);
    return sandbox::Script(driver, printed).run(script);
  };
  const std::string shot = folder.path() / "home.png";
  EXPECT_EQ(play("sight list\nshot " + shot + "\n"), std::nullopt);
  EXPECT_THAT(play("sight fail\nshot " + shot + "\n"),
              testing::Optional(AllOf(HasSubstr("line 2"), HasSubstr("\"Double stars\" lies over"))));
}

}  // namespace
