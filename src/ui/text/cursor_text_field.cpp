/*
 * Draws a blinking cursor behind the text of a keyboard field and turns taps into opening or
 * closing the keyboard. Touches arrive between `onEnter` and `onExit`. A draft from the keyboard
 * goes through `change`, which sets the text, moves the cursor, scrolls the end into view and then
 * fires the event. Text set in code through `setInputTextString` takes only the first two of these
 * steps.
 */
#include "ui/text/cursor_text_field.h"

#include <cmath>
#include <utility>

#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/input/touch_dispatcher.h"

namespace {

constexpr float cursorWidth = 4;
constexpr float blinkSeconds = 0.25f;
/// A finger that lifts further than this from where it came down was dragging.
constexpr float tapSlack = 20;

// The blink runs from the start and works on opacity alone, so whether the cursor shows at all
// stays with `setVisible`. One cycle lasts half a second.
Owned<Node> createCursor(float fontSize) {
  auto cursor = ColorLayer::create({255, 255, 255, 255}, {cursorWidth, std::trunc(fontSize)});
  cursor->ignoreAnchorForPosition(false);
  cursor->setVisible(false);
  cursor->runAction(act::forever(act::sequence(act::fadeOut(blinkSeconds), act::fadeIn(blinkSeconds))));
  return cursor;
}

}  // namespace

Owned<CursorTextField> CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                                 float fontSize) {
  return make<CursorTextField>(placeholder, font, fontSize);
}

CursorTextField::CursorTextField(std::string_view placeholder, std::string_view font, float fontSize)
    : KeyboardField(placeholder, font, fontSize), cursor_(addChild(createCursor(fontSize))) {
  placeCursor();
}

Rect CursorTextField::getInputTextRect() const { return inputRect_ == Rect() ? Rect{{}, size()} : inputRect_; }

void CursorTextField::setInputTextString(std::string_view text) {
  setText(text);
  placeCursor();
}

// An empty text puts the cursor at the left edge, whatever width the node reports then.
void CursorTextField::placeCursor() { cursor_->setPosition(text().empty() ? 0 : width(), height() / 2); }

void CursorTextField::openIME() {
  cursor_->setVisible(true);
  attachKeyboard();
}

void CursorTextField::closeIME() {
  cursor_->setVisible(false);
  detachKeyboard();
}

void CursorTextField::onEnter() { engine::touchDispatcher().add(*this, *this, 0, engine::Swallow::no); }

// The keyboard is let go first, so that it does not stay attached to a field that has left the
// scene.
void CursorTextField::onExit() {
  closeIME();
  engine::touchDispatcher().remove(*this);
}

// Claims touches anywhere on the screen while visible, because a tap outside has to reach
// `onTouchEnded` to close the keyboard. `Swallow::no` in `onEnter` leaves them to other nodes too.
TouchReach CursorTextField::reachOf(const Touch& /*touch*/) const { return {.claims = visibleInTree()}; }

void CursorTextField::onTouchBegan(const Touch& touch) { touchDown_ = touch.location; }

void CursorTextField::onTouchEnded(const Touch& touch) {
  // Each axis is judged alone and without its fraction: 20.9 points across still count as a tap,
  // 21 do not.
  const Point travel = touch.location - touchDown_;
  if (std::abs(std::trunc(travel.x)) > tapSlack || std::abs(std::trunc(travel.y)) > tapSlack) return;
  if (getInputTextRect().contains(toLocal(touch.location))) {
    openIME();
  } else {
    closeIME();
  }
}

// The keyboard always delivers its whole draft, so an insert replaces the text and a deletion empties it.

bool CursorTextField::onTextFieldInsertText(std::string_view text) {
  if (text.starts_with('\n')) {
    setInputTextString("");
    return false;  // the engine goes on to close the keyboard
  }
  // The limit is in bytes: at 30, ten characters of three bytes fit and an eleventh is refused.
  // `std::cmp_less_equal` compares the signed limit correctly with the unsigned size.
  if (std::cmp_less_equal(text.size(), limit_)) change(text);
  return true;
}

bool CursorTextField::onTextFieldDeleteBackward() {
  change("");
  return true;
}

void CursorTextField::change(std::string_view text) {
  setInputTextString(text);
  keepEndInView();
  fire(event::cursorTextFieldChanged);
}

// Does nothing until a rect is set. With a window of 200 and a text of 260, the anchor moves to
// the right edge and x to 200, so the first 60 points stick out on the left.
void CursorTextField::keepEndInView() {
  if (inputRect_ == Rect()) return;
  const float window = inputRect_.size.width;
  if (!text().empty() && width() > window) {
    setAnchor({1, anchor().y});
    setX(window);
  } else if (text().empty() && width() < window) {
    setAnchor({0, anchor().y});
    setX(0);
  }
  // The rect is in the field's own space, which moves with the text, so its origin shifts to keep
  // the tap area in place: 1 * (260 - 200) = 60 in that example, and 0 while the anchor is at the
  // left.
  inputRect_.origin.x = anchor().x * (width() - window);
}
