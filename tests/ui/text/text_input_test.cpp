/*
 * Drives the cursor text field and the edit box through touches, keyboard input and direct calls,
 * then reads back the text, the geometry and the cursor. Each test builds its own small layout,
 * and the keyboard is shared, so what one step leaves open or typed is the starting point of the
 * next.
 */
#include "core/constants/events/session.h"
#include "platform/engine/text/keyboard.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/text/cursor_text_field.h"
#include "ui/text/edit_box_over.h"

namespace {

using engine::keyboard;

// Must lie inside the 200 by 30 touch rectangle that openField lays out; move that entry's pos and
// this point has to follow.
constexpr Point onField{50, 540};

class TextInput : public HandMadeLayouts {
 protected:
  CursorTextField& openField() {
    return *open(layoutEntry("TextInput", {{"var", "input"},
                                           {"wordString", "Name"},
                                           {"anchor", "{0,0.5}"},
                                           {"pos", "{0,100}"},
                                           {"textInputTouchRect", "{0,0,200,30}"}}))
                .node<CursorTextField>("input");
  }
};

TEST_F(TextInput, ATapOpensOrClosesTheKeyboardAndADragDoesNeither) {
  CursorTextField& field = openField();
  // Returns the keyboard's state after the lift, so each expectation below builds on the one
  // before it.
  const auto swipe = [](Point from, float distance) {
    press(from);
    lift(from + Point{distance, 0});
    return keyboard().isOpen();
  };
  // A travel of 20 still counts as a tap and 21 does not, on the field and beside it.
  EXPECT_FALSE(swipe(onField, 21));
  EXPECT_TRUE(swipe(onField, 20));
  EXPECT_TRUE(field.cursor().visible());
  EXPECT_TRUE(swipe({500, 100}, 21));
  EXPECT_FALSE(swipe({500, 100}, 0));
  EXPECT_FALSE(field.cursor().visible());
  // Hiding the parent, not the field itself, must be enough to keep a tap from opening the
  // keyboard.
  field.parent()->setVisible(false);
  EXPECT_FALSE(swipe(onField, 0));
}

TEST_F(TextInput, AnOverLongEntryLeavesThePreviousTextInFieldAndLabel) {
  CursorTextField& field = openField();
  subscribe(scene(), event::cursorTextFieldChanged, note("changed"));
  const std::string full(30, 'i');
  field.insertText(full);
  // The longer text is refused whole rather than cut to 30, and a refused text sends no second
  // change event.
  field.insertText(full + "i");
  EXPECT_EQ(field.getInputTextString(), full);
  EXPECT_EQ(field.shownText(), full);
  EXPECT_EQ(calls.size(), 1);

  field.openIME();
  // The refused key must not linger: one backspace afterwards leaves 29 characters, not 30.
  keyboard().type("i");
  keyboard().backspace();
  EXPECT_EQ(field.getInputTextString(), full.substr(1));
}

TEST_F(TextInput, TheEndOfALongTextStaysInsideTheInputRectangle) {
  CursorTextField& field = openField();
  field.insertText(std::string(20, 'W'));
  // The field hangs out to the left: a text 260 wide would span -60 to 200, so the rectangle
  // starts at 60 in the field's own coordinates.
  EXPECT_EQ(field.boundingBox().maxX(), 200);
  EXPECT_EQ(field.getInputTextRect(), (Rect{{field.width() - 200, 0}, {200, 30}}));
  // One call empties the field of all 20 characters, which brings back the placeholder and the
  // start position.
  field.deleteBackward();
  EXPECT_EQ(field.shownText(), "Name");
  EXPECT_EQ(field.boundingBox().minX(), 0);
  EXPECT_EQ(field.cursor().x(), 0);
}

TEST_F(TextInput, AnEditBoxCoversItsPlaceholderAndCountsCharactersNotBytes) {
  UILayer& screen = open(layoutEntry("Sprite", {{"imageFile", "box.png"}, {"var", "input_bg"}, {"pos", "{200,200}"}}) +
                         layoutEntry("LabelTTF", {{"var", "lab_limit"}}));
  Label* counter = screen.node<Label>("lab_limit");
  EditBox* box = addEditBoxOver(screen.node("input_bg"), {.background = "box.png", .maxBytes = 9});
  countCharacters(box, counter, 3);
  EXPECT_EQ(box->worldBox(), screen.node("input_bg")->worldBox());
  EXPECT_EQ(counter->text(), "3/3");

  tap(box);
  keyboard().type("é中");
  EXPECT_EQ(counter->text(), "1/3");
  // Typing appends up to the byte limit: "é中" takes 2 + 3 = 5 of the 9 bytes, so four letters fit.
  // That makes 6 characters, and 3 - 6 = -3.
  keyboard().type("abcdef");
  EXPECT_EQ(counter->text(), "-3/3");
}

}  // namespace
