#pragma once

#include <string>
#include <string_view>

#include "platform/engine/drawable/label.h"
#include "platform/engine/text/keyboard.h"

namespace engine {

/// A one-line label that takes its text from the keyboard and shows a grey placeholder while it has none. It knows
/// nothing of touches: a subclass decides when to attach the keyboard.
///
/// Typing is collected in a draft, and the field always receives the whole draft: `deleteBackward` until it is empty,
/// then one `insertText`. That happens at every key, so that the player sees the text grow; a key that makes a draft
/// which the field refuses is taken back. Confirming an empty draft inserts a line feed.
class KeyboardField : public Label, private KeyboardClient {
 public:
  KeyboardField(std::string_view placeholder, std::string_view font, float fontSize);

  const std::string& text() const override { return text_; }
  void setText(std::string_view text) override;
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string_view placeholder);

  void attachKeyboard();
  void detachKeyboard();
  bool hasKeyboard() const;

  /// Appends the text up to its first line feed; a line feed closes the keyboard.
  void insertText(std::string_view text);
  /// Deletes the last character.
  void deleteBackward();

  void draw(Renderer& renderer, const Affine& world) override;

 protected:
  virtual void onKeyboardAttached() {}
  virtual void onKeyboardDetached() {}
  /// Answering true says that the subclass has dealt with the edit, and the field changes nothing itself. A line feed
  /// arrives in a call of its own.
  virtual bool onTextFieldInsertText(std::string_view /*text*/) { return false; }
  virtual bool onTextFieldDeleteBackward() { return false; }

 private:
  void keyboardTyped(std::string_view text) override;
  void keyboardErased() override;
  void keyboardConfirmed() override;
  void keyboardLeft() override { onKeyboardDetached(); }
  void deliver(const std::string& draft);

  std::string text_;
  std::string placeholder_;
};

}  // namespace engine
