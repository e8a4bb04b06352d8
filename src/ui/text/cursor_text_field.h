#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/text/keyboard_field.h"

/// The one-line text input of layout files: a tap on it opens the keyboard and a tap elsewhere closes it. Every change
/// that the player makes fires `event::cursorTextFieldChanged`.
class CursorTextField : public engine::KeyboardField, public engine::TouchDelegate {
 public:
  static Owned<CursorTextField> textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                         float fontSize);

  explicit CursorTextField(std::string_view placeholder = {}, std::string_view font = "Helvetica", float fontSize = 20);

  /// A longer entry is refused, and the text stays as it was.
  void setLimitNum(int bytes) { limit_ = bytes; }
  /// Where the field takes taps, in its own space, and how wide a text it shows whole. Zero means the text itself.
  void setInputTextRect(const Rect& rect) { inputRect_ = rect; }
  Rect getInputTextRect() const;

  const std::string& getInputTextString() const { return text(); }
  void setInputTextString(std::string_view text);

  void openIME();
  void closeIME();
  const Node& cursor() const { return *cursor_; }

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;
  void onKeyboardAttached() override { placeCursor(); }
  bool onTextFieldInsertText(std::string_view text) override;
  bool onTextFieldDeleteBackward() override;

 private:
  static constexpr int defaultLimit = 30;

  void placeCursor();
  void change(std::string_view text);
  void keepEndInView();

  Node* cursor_;
  Point touchDown_;
  int limit_ = defaultLimit;
  Rect inputRect_;
};
