#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/base/color.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/text/keyboard.h"
#include "platform/engine/text/text_style.h"

namespace engine {

class ClipNode;
class ColorLayer;
class Label;
class NineSlice;

/// A box for typing, on a nine-slice background and anchored at its centre. A tap on it opens the keyboard and a tap
/// elsewhere closes it. While it or an ancestor is hidden it hears neither touches nor keys.
class EditBox : public Node, private TouchDelegate, private KeyboardClient {
 public:
  enum class Lines { one, many };
  enum class Mode { text, password, number };

  /// Never null: a missing background is reported and left out. Black "Helvetica" of size 20 at first.
  static Owned<EditBox> create(Size size, std::string_view background, Lines lines = Lines::one);

  EditBox(Size size, std::string_view background, Lines lines);

  const std::string& text() const { return text_; }
  /// Neither limited nor announced: the limits and `onChanged` are for what the player types.
  void setText(std::string_view text);
  /// The placeholder while the box is empty, and dots for a password.
  const std::string& shownText() const { return shownText_; }

  void setSize(Size size) override;
  void setFont(std::string_view font, float size);
  void setPlaceholder(std::string_view placeholder);
  void setMode(Mode mode);

  /// Typing stops at the last whole character within both limits. A negative one is none.
  void setMaxCharacters(int count);
  void setMaxBytes(int count);

  bool editable() const { return editable_; }
  void setEditable(bool editable);

  /// Called after each change that the player makes.
  void onChanged(std::function<void()> callback) { changed_ = std::move(callback); }
  /// Called when editing ends, by the return key or otherwise.
  void onReturn(std::function<void()> callback) { returned_ = std::move(callback); }

  /// What a tap on the box does.
  void beginEditing();
  bool editing() const;

 private:
  void onEnter() override;
  void onExit() override;
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void keyboardTyped(std::string_view text) override;
  void keyboardErased() override;
  void keyboardConfirmed() override;
  void keyboardLeft() override;

  bool listening() const;
  void edit(std::string_view text);
  void refresh();
  void placeText(Size room);

  Lines lines_;
  Mode mode_ = Mode::text;
  std::string text_;
  std::string placeholder_;
  std::string shownText_;
  TextStyle style_;
  std::size_t maxCharacters_ = std::numeric_limits<std::size_t>::max();
  std::size_t maxBytes_ = std::numeric_limits<std::size_t>::max();
  bool editable_ = true;
  std::function<void()> changed_;
  std::function<void()> returned_;

  Handle<NineSlice> background_;
  Handle<ClipNode> window_;
  Handle<Label> label_;
  Handle<ColorLayer> caret_;
};

}  // namespace engine
