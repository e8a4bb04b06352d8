/*
 * A text field that takes the keyboard when touched. What is typed is filtered, cut to the limits
 * and handed through `edit` to `setText`; `refresh` then rebuilds the look from the fields, as it
 * does after a change of size, font, placeholder or mode. Label and caret sit in a clipping window
 * inside the padding, so their positions count from that window's corner.
 */
#include "platform/engine/text/edit_box.h"

#include <algorithm>
#include <utility>

#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/nine_slice.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/text/characters.h"
#include "platform/engine/text/text_block.h"

namespace engine {
namespace {

constexpr float padding = 8;
constexpr float caretWidth = 2;
constexpr float caretBlinkSeconds = 1;
constexpr Color fontColor = color::black, placeholderColor = color::gray;

// One dot a character, not a byte, so the three bytes of "€" give one.
std::string dotsFor(std::string_view text) {
  std::string dots;
  for (; !text.empty(); takeCharacter(text)) dots += "•";
  return dots;
}

// A negative count means no limit; zero lets nothing be typed.
std::size_t asLimit(int count) { return count < 0 ? std::numeric_limits<std::size_t>::max() : count; }

}  // namespace

Owned<EditBox> EditBox::create(Size size, std::string_view background, Lines lines) {
  return make<EditBox>(size, background, lines);
}

EditBox::EditBox(Size size, std::string_view background, Lines lines) : lines_(lines) {
  setAnchor(anchor::centre);
  background_ = addChild(NineSlice::create(background));
  background_->setAnchor(anchor::bottomLeft);
  window_ = addChild(ClipNode::create({}));
  label_ = window_->addChild(make<Label>("", style_));
  label_->setAnchor(anchor::topLeft);
  caret_ = window_->addChild(ColorLayer::create({}));
  // Comes last, as the layout needs all the children.
  setSize(size);
}

void EditBox::setSize(Size size) {
  Node::setSize(size);
  refresh();
}

void EditBox::setText(std::string_view text) {
  text_ = text;
  refresh();
}

void EditBox::setFont(std::string_view font, float size) {
  style_.font = font;
  style_.fontSize = size;
  refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
  placeholder_ = placeholder;
  refresh();
}

void EditBox::setMode(Mode mode) {
  mode_ = mode;
  refresh();
}

// The limits hold for typing only: `setText` does not cut, and a text already there stays whole.
void EditBox::setMaxCharacters(int count) { maxCharacters_ = asLimit(count); }
void EditBox::setMaxBytes(int count) { maxBytes_ = asLimit(count); }

void EditBox::setEditable(bool editable) {
  editable_ = editable;
  if (!editable) keyboard().detach(*this);
}

void EditBox::onEnter() { touchDispatcher().add(*this, *this, 0, Swallow::yes); }

void EditBox::onExit() {
  touchDispatcher().remove(*this);
  keyboard().detach(*this);
}

bool EditBox::listening() const { return editable_ && visibleInTree(); }

TouchReach EditBox::reachOf(const Touch& touch) const {
  return {.claims = listening() && worldBox().contains(touch.location)};
}

void EditBox::onTouchBegan(const Touch& touch) {
  if (!reachOf(touch).claims) keyboard().detach(*this);
}

void EditBox::onTouchEnded(const Touch& touch) {
  // The finger must also lift inside the box, so dragging out of it does not begin editing.
  if (worldBox().contains(touch.location)) beginEditing();
}

void EditBox::beginEditing() {
  if (!listening()) return;
  keyboard().attach(*this, life());
  // The caret shows only while the keyboard is attached, so the look is rebuilt after attaching.
  refresh();
}

bool EditBox::editing() const { return keyboard().isAttachedTo(*this); }

void EditBox::keyboardTyped(std::string_view text) {
  std::string typed(text);
  if (mode_ == Mode::number) std::erase_if(typed, [](char character) { return character < '0' || character > '9'; });
  const std::string wanted = text_ + typed;
  const std::string_view allowed = firstCharacters(wanted, maxCharacters_, maxBytes_);
  // With "ab" and a limit of 3, typing "cd" gives "abc". A text set longer than the limit makes
  // `allowed` the shorter one, and the keystroke is then ignored rather than cutting it.
  if (allowed.size() > text_.size()) edit(allowed);
}

void EditBox::keyboardErased() {
  // A copy, because the view points into `text_`, which `setText` overwrites.
  if (!text_.empty()) edit(std::string(withoutLastCharacter(text_)));
}

void EditBox::keyboardConfirmed() { keyboard().detach(*this); }

void EditBox::keyboardLeft() {
  refresh();
  // Called through a copy, so the handler may be replaced while it runs.
  if (const auto returned = returned_; returned && onStage() && visibleInTree()) returned();
}

void EditBox::edit(std::string_view text) {
  // A box hidden or locked during editing gives up the keyboard and keeps its text.
  if (!listening()) return keyboard().detach(*this);
  setText(text);
  // Only edits by the player are reported, so the handler may call `setText` without calling
  // itself again.
  if (const auto changed = changed_) changed();
}

void EditBox::refresh() {
  shownText_ = text_.empty() ? placeholder_ : mode_ == Mode::password ? dotsFor(text_) : text_;
  if (!background_ || !label_ || !caret_) return;

  const float verticalPadding = lines_ == Lines::many ? padding : 0;
  // A box narrower than both paddings, say 10 wide, would otherwise get a room of -6.
  const Size room{std::max(width() - 2 * padding, 0.f), std::max(height() - 2 * verticalPadding, 0.f)};
  background_->setSize(size());
  window_->setPosition(padding, verticalPadding);
  window_->setSize(room);

  // Leaves a caret's width free, so that the caret after a full line is not clipped.
  style_.box.width = lines_ == Lines::many ? room.width - caretWidth : 0;
  label_->setStyle(style_);
  label_->setText(shownText_);
  label_->setColor(text_.empty() ? placeholderColor : fontColor);
  placeText(room);
}

/// While the player types, a text that is too long slides so that its end stays in sight.
void EditBox::placeText(Size room) {
  // Measures nothing while the placeholder shows, so the caret stands at the start, not after it.
  const TextBlock typed(text_.empty() ? "" : shownText_, style_);
  const auto lineHeight = static_cast<float>(typed.lineHeight());
  // Counted from the label's top-left corner, down to the foot of the last line; an empty text
  // still counts as one line high.
  const Point end{typed.lastLineWidth(), -std::max(typed.size().height, lineHeight)};

  // A single line is centred: in a room 40 high, a line of 20 has its top at 30.
  Point corner{0, lines_ == Lines::many ? room.height : (room.height + lineHeight) / 2};
  if (editing()) {
    // In a room 100 wide, a text of 130 starts at -32 and ends at 98, just before the caret; one
    // of 50 stays at 0.
    corner.x = std::min(room.width - caretWidth - end.x, 0.f);
    // Many lines slide up likewise: a text 100 high in a room of 60 has its top at 100, and so its
    // last line at the bottom.
    if (lines_ == Lines::many) corner.y = std::max(corner.y, -end.y);
  }
  label_->setPosition(corner);

  // Each keystroke comes through here, so without this the blinks would pile up; the opacity is
  // set afterwards to start from a full caret.
  caret_->stopAllActions();
  caret_->setPosition(corner + end);
  caret_->setSize({caretWidth, lineHeight});
  caret_->setColor(fontColor);
  caret_->setOpacity(editing() ? 255 : 0);
  if (!editing()) return;
  // Half the period in sight and half out of it, with fades that take no time.
  const Action pause = act::delay(caretBlinkSeconds / 2);
  caret_->runAction(act::forever(act::sequence(pause, act::fadeOut(0), pause, act::fadeIn(0))));
}

}  // namespace engine
