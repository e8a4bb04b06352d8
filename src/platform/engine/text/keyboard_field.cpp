/*
 * Keeps the typed text apart from what the label shows, and turns each key into a fresh delivery
 * of the whole draft through `deleteBackward` and `insertText`, where a subclass can step in.
 */
#include "platform/engine/text/keyboard_field.h"

#include "platform/engine/text/characters.h"

namespace engine {

KeyboardField::KeyboardField(std::string_view placeholder, std::string_view font, float fontSize)
    : Label(placeholder, {std::string(font), fontSize}), placeholder_(placeholder) {}

void KeyboardField::setText(std::string_view text) {
  text_ = text;
  show(text_.empty() ? placeholder_ : text_);
}

void KeyboardField::setPlaceholder(std::string_view placeholder) {
  placeholder_ = placeholder;
  if (text_.empty()) show(placeholder_);
}

void KeyboardField::attachKeyboard() {
  if (hasKeyboard()) return;
  keyboard().attach(*this, life());
  onKeyboardAttached();
}

void KeyboardField::detachKeyboard() { keyboard().detach(*this); }

bool KeyboardField::hasKeyboard() const { return keyboard().isAttachedTo(*this); }

void KeyboardField::insertText(std::string_view text) {
  // "ab\ncd" appends "ab", then handles the line feed; "cd" is dropped.
  const std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && !onTextFieldInsertText(line)) setText(text_ + std::string(line));
  if (line.size() < text.size() && !onTextFieldInsertText("\n")) detachKeyboard();
}

void KeyboardField::deleteBackward() {
  if (!text_.empty() && !onTextFieldDeleteBackward()) setText(std::string(withoutLastCharacter(text_)));
}

void KeyboardField::deliver(const std::string& draft) {
  // The count ends the loop when a subclass claims deletions but leaves the text. One try per byte
  // is enough, as each character has at least one.
  for (std::size_t tries = text_.size(); tries > 0 && !text_.empty(); --tries) deleteBackward();
  insertText(draft);
}

void KeyboardField::keyboardTyped(std::string_view text) {
  const std::string before = text_;
  deliver(before + std::string(text));
  // An empty field means that the new draft was refused, so the old one is delivered again.
  if (text_.empty()) deliver(before);
}

void KeyboardField::keyboardErased() { deliver(std::string(withoutLastCharacter(text_))); }

void KeyboardField::keyboardConfirmed() {
  // The line feed may close the keyboard already; the `detachKeyboard` below then does nothing.
  if (text_.empty()) insertText("\n");
  detachKeyboard();
}

void KeyboardField::draw(Renderer& renderer, const Affine& world) {
  drawInColor(renderer, snapped(world), text_.empty() ? color::gray : color());
}

}  // namespace engine
