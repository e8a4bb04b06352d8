/*
 * Checks how text is measured, wrapped, painted and typed. The label tests mostly compare against
 * the measured size of "mmmm", so their expectations follow the font's own metrics instead of
 * fixed numbers. The typeface test sets a long-lived typeface beside freshly opened ones. The
 * typing tests run in a live scene and share one touch dispatcher and one keyboard: a tap or an
 * explicit call gives a box the keyboard, and what is typed goes there until editing ends.
 */
#include <gmock/gmock.h>

#include "platform/engine/base/log.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/text/edit_box.h"
#include "platform/engine/text/keyboard_field.h"
#include "platform/engine/text/typeface.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

// A zero side of the box leaves that direction free, so the default box gives the natural size,
// and a width with no height makes the text wrap and grow downwards.
Size measure(std::string_view text, Size box = {}, std::string_view font = "Helvetica") {
  return Label::create(text, font, 20, box)->size();
}

TEST(Labels, WrapBetweenWordsNextToChineseAndInsideAWordThatFillsALine) {
  const Size word = measure("mmmm");
  // Each count is in lines of a box exactly four m's wide. Nine m's break as 4 + 4 + 1, and "m
  // mmmm m" needs three lines because no two of its words fit together. Six ideographs take two
  // lines, three on each; with a comma in fourth place the count rises to three, because the comma
  // may not begin a line and pulls the character before it down.
  const std::pair<const char*, float> cases[] = {
      {"", 0},          {"mmmm", 1},   {"mmmm mmmm", 2},    {"m mmmm m", 3},
      {"mmmmmmmmm", 3}, {"m\n\nm", 3}, {"一二三四五六", 2}, {"一二三，四五", 3}};
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(measure(text, {word.width, 0}), (Size{word.width, lines * word.height})) << text;
  }
  // A box narrower than one character still has to take one on each line, or wrapping would make
  // no progress.
  EXPECT_EQ(measure("mm", {1, 0}).height, 2 * word.height);
  EXPECT_EQ(measure("mmmm\nm"), (Size{word.width, 2 * word.height}));
}

TEST(Labels, ShowAMalformedByteAsTheReplacementCharacterAndATabAsASpace) {
  const Size word = measure("mmmm");
  // A cut-off sequence gives one replacement for each stray byte: e4 b8 begins a three-byte
  // character, and the m after it leaves two replacements, not one.
  const std::pair<const char*, const char*> alike[] = {
      {"m\xffm", "m\uFFFDm"}, {"\xe4\xb8m", "\uFFFD\uFFFDm"}, {"m\tm", "m m"}, {"一\t二", "一 二"}};
  for (const auto& [text, shown] : alike) {
    EXPECT_EQ(measure(text), measure(shown)) << shown;
    // The wrapped comparison also shows that a tab is a place to break, as a space is.
    EXPECT_EQ(measure(text, {word.width, 0}), measure(shown, {word.width, 0})) << shown;
  }
}

TEST(Labels, SayWhetherTheirBoxCutsTheirText) {
  const Size word = measure("mmmm");
  // Breaking between words or ideographs does not count as cutting, but breaking inside a word
  // does, even with the height left free. A box of exactly two line heights holds two lines uncut.
  const struct {
    const char* text;
    Size box;
    bool cut;
  } cases[] = {
      {"mmmm mmmm", {word.width, 0}, false},
      {"mmmm mmmm", {word.width, 2 * word.height}, false},
      {"mmmm mmmm", {word.width, word.height}, true},
      {"mmmmmmmmm", {word.width, 0}, true},
      {"一二三四五六", {word.width, 0}, false},
      {"mmmm", {0, word.height / 2}, true},
      {"mmmm", {2 * word.width, word.height + 2}, false},
      {"", {1, 1}, false},
  };
  for (const auto& [text, box, cut] : cases) {
    EXPECT_EQ(Label::create(text, "Helvetica", 20, box)->textIsCut(), cut)
        << text << " in " << box.width << "x" << box.height;
  }
}

TEST(Labels, KnowWhereTheirLinesArePaintedInTheirBox) {
  const Size word = measure("mmmm");
  const Size box{3 * word.width, 3 * word.height};
  // Heights count from the bottom of the box and text sits at the top by default: 3 - 1 line
  // heights puts its lower edge at 2.
  EXPECT_EQ(Label::create("mmmm", "Helvetica", 20, box, TextAlign::left)->textArea(),
            (Rect{{0, 2 * word.height}, word}));
  EXPECT_EQ(Label::create("mmmm", "Helvetica", 20, box, TextAlign::right, VerticalAlign::bottom)->textArea(),
            (Rect{{2 * word.width, 0}, word}));
  // The area is as wide as the widest line. Two lines in a box of three leave one line height,
  // half of it below the text.
  EXPECT_EQ(Label::create("mmmm\nmm", "Helvetica", 20, box, TextAlign::centre, VerticalAlign::centre)->textArea(),
            (Rect{{word.width, word.height / 2}, {word.width, 2 * word.height}}));
  EXPECT_EQ(Label::create("", "Helvetica", 20, box)->textArea(), Rect());
}

TEST(Labels, SurviveMalformedAndEndlessText) {
  // With no box, the 3000 letters form one unbroken line, so the limit on the image's side has to
  // hold without any help from wrapping.
  for (const std::string& text : {std::string("\xe4\xb8"), std::string("\xff\x80\xf8"), std::string(3000, 'W')}) {
    const Owned<Label> label = Label::create(text, "Helvetica", 20);
    EXPECT_GT(label->width(), 0);
    EXPECT_LE(label->texture()->image().width, Image::maxSide);
  }
}

TEST(Labels, PreferTheResourcesFontAndPassOverADamagedOne) {
  const MountedFolder folder;
  folder.write("fonts/Broken.ttf", "not a font");
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", folder.path() / "fonts/Mono.ttf");
  // In a monospaced font i and m are equally wide, which shows that the file in the folder was
  // used and not a proportional fallback.
  EXPECT_EQ(measure("iiii", {}, "Mono"), measure("mmmm", {}, "Mono"));
  EXPECT_GT(measure("iiii", {}, "Helvetica-Bold").width, measure("iiii").width);

  std::string log;
  // The listener refers to the local string, so the earlier one must be put back before the test
  // ends.
  const LogListener earlier = setLogListener([&](std::string_view line) { log += line; });
  EXPECT_EQ(measure("iiii", {}, "Broken"), measure("iiii"));
  setLogListener(earlier);
  EXPECT_THAT(log, testing::HasSubstr("Broken.ttf"));
}

TEST(Typefaces, PaintAGlyphAgainAsTheyFirstRenderedItAtEachSize) {
  const std::filesystem::path file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const std::shared_ptr<Typeface> kept = Typeface::open(file);
  ASSERT_TRUE(kept);
  const auto painted = [](Typeface& typeface, char32_t character, int size) {
    Image image = Image::blank(64, 64);
    typeface.paint(typeface.glyphIndex(character), size, image, 3, 44);
    return image.bytes;
  };
  // Each painted once before by the kept typeface, at another size in between, so that a glyph kept under the wrong
  // size or copied from the wrong rows shows.
  for (const char32_t character : {U'g', U'W', U'一'}) {
    for (const int size : {31, 12, 31}) {
      // A typeface opened just now has no glyphs kept from earlier sizes, so its image serves as
      // the reference.
      const std::shared_ptr<Typeface> fresh = Typeface::open(file);
      const auto expected = painted(*fresh, character, size);
      EXPECT_EQ(painted(*kept, character, size), expected) << static_cast<int>(character) << " at " << size;
      // Two blank images would also be equal, so at least one byte has to be set.
      EXPECT_NE(std::ranges::count(expected, 0), std::ssize(expected)) << "nothing painted";
    }
  }
}

class Typing : public RunningScene {
 protected:
  // The texture is registered first because the box is created with its name.
  static EditBox& addBox(Point position) {
    textureCache().add("box", Image::blank(9, 9));
    auto& box = add<EditBox>(Size{200, 40}, "box", EditBox::Lines::one);
    box.setPosition(position);
    return box;
  }

  // Both calls carry the same touch number and place, which together make a tap.
  static void tap(Point place) {
    touchDispatcher().touchBegan(0, place);
    touchDispatcher().touchEnded(0, place);
  }
};

TEST_F(Typing, GoesToTheBoxThatWasTappedUntilEditingEnds) {
  // The boxes are 40 high and 100 apart, so each tap meets one of them at most.
  EditBox& name = addBox({200, 100});
  EditBox& password = addBox({200, 200});
  std::string notices;
  name.onChanged([&] { notices += "c"; });
  name.onReturn([&] { notices += "r"; });
  password.setMode(EditBox::Mode::password);
  password.setPlaceholder("secret");
  EXPECT_EQ(password.shownText(), "secret");

  tap(name.position());
  // The stray byte and the newline are left out of the text, and the backspace then takes 文 whole,
  // all three bytes of it.
  keyboard().type("a\xff\n中文");
  keyboard().backspace();
  tap(password.position());
  keyboard().type("p中");
  // This place lies outside both boxes, so the tap ends editing and the next text has no receiver.
  tap({500, 500});
  keyboard().type("lost");

  EXPECT_EQ(name.text(), "a中");
  EXPECT_EQ(notices, "ccr");
  EXPECT_EQ(password.text(), "p中");
  // The mask has one dot for each character, not each byte: "p中" is four bytes but two dots.
  EXPECT_EQ(password.shownText(), "••");
}

TEST_F(Typing, StopsAtTheLastWholeCharacterWithinTheLimits) {
  // Sets up a new box before editing begins, so the limits are in force for the first character.
  // Editing is started directly because the boxes of earlier calls lie at the same place and a tap
  // could meet the wrong one.
  const auto typed = [](std::string_view text, auto setUp) {
    EditBox& box = addBox({});
    setUp(box);
    box.beginEditing();
    keyboard().type(text);
    return box.text();
  };
  // The characters take 1 + 3 + 3 = 7 bytes. With six allowed the text stops at four instead of
  // splitting the last character.
  EXPECT_EQ(typed("a中文", [](EditBox& box) { box.setMaxBytes(6); }), "a中");
  EXPECT_EQ(typed("中文字", [](EditBox& box) { box.setMaxCharacters(2); }), "中文");
  EXPECT_EQ(typed("-1a2中", [](EditBox& box) { box.setMode(EditBox::Mode::number); }), "12");
}

TEST_F(Typing, NeverReachesAHiddenReadOnlyOrRemovedBox) {
  EditBox& box = addBox({200, 100});
  tap(box.position());
  // The keyboard is already open here, so hiding the scene has to stop typing that is under way as
  // well as later taps.
  scene().setVisible(false);
  keyboard().type("a");
  tap(box.position());
  EXPECT_FALSE(keyboard().isOpen());
  EXPECT_EQ(box.text(), "");

  scene().setVisible(true);
  box.setEditable(false);
  tap(box.position());
  EXPECT_FALSE(keyboard().isOpen());

  box.setEditable(true);
  // The box removes itself while the keyboard is still delivering to it. The reference must not be
  // used once the next "a" has been typed.
  box.onChanged([&box] { box.removeFromParent(); });
  tap(box.position());
  keyboard().type("a");
  frames(1);
  keyboard().type("b");
  EXPECT_FALSE(keyboard().isOpen());
}

/// Takes each insert as its whole text, and refuses a long one.
class ShortField : public KeyboardField {
 public:
  using KeyboardField::KeyboardField;

 private:
  // Returning false leaves the newline to the base class. Clearing the text is how this field
  // turns a draft down, and the base class then goes back to the draft before the last key.
  bool onTextFieldInsertText(std::string_view text) override {
    if (text == "\n") return false;
    setText(text.size() <= 3 ? text : "");
    return true;
  }
};

TEST_F(Typing, HandsAFieldTheWholeDraftAndTakesBackAKeyThatItRefuses) {
  auto& field = add<ShortField>("name", "Helvetica", 20.f);
  EXPECT_EQ(field.shownText(), "name");
  field.attachKeyboard();
  // The field receives "a", "ab", "abc" and "abcd". The last is over three bytes, so the "d" is
  // taken back.
  for (const char* key : {"a", "b", "c", "d"}) keyboard().type(key);
  EXPECT_EQ(field.text(), "abc");
  // Getting "ab" from this shows that the keyboard's own draft went back to "abc" too; a draft of
  // "abcd" would have given "abc".
  keyboard().backspace();
  keyboard().confirm();
  EXPECT_EQ(field.shownText(), "ab");
  EXPECT_FALSE(keyboard().isOpen());
}

}  // namespace
}  // namespace engine
