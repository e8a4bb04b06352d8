#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/drawable/sprite.h"
#include "platform/engine/text/text_style.h"

namespace engine {

/// A sprite whose picture is a UTF-8 text, white until it is given a colour. Its size is right as soon as anything
/// about it is set; the glyphs are not painted until it is drawn.
class Label : public Sprite {
 public:
  /// Never null. Without a box the label is as large as its text; see `TextStyle::box`.
  static Owned<Label> create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                             TextAlign align = TextAlign::left, VerticalAlign verticalAlign = VerticalAlign::top);

  Label(std::string_view text, TextStyle style);
  ~Label() override;

  virtual const std::string& text() const { return shownText_; }
  virtual void setText(std::string_view text) { show(text); }
  /// Differs from `text` only in a field that shows its placeholder.
  const std::string& shownText() const { return shownText_; }

  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  void setFont(std::string_view font);
  void setBox(Size box);
  void setAlign(TextAlign align);
  void setVerticalAlign(VerticalAlign align);

  /// Whether its box cuts its text: a word broken between characters for want of width, or lines below its height.
  bool textIsCut() const;
  /// Where its lines are painted, in its own space; empty without text.
  Rect textArea() const;

  void draw(Renderer& renderer, const Affine& world) override;

 protected:
  void show(std::string_view text);
  /// Text that is neither scaled nor turned is sharpest on whole points.
  Affine snapped(const Affine& world) const;

 private:
  void layOut();

  struct TextPicture;

  std::string shownText_;
  TextStyle style_;
  /// The text as the picture paints it, with the picture. While nobody else holds them, the text is broken again in
  /// place when it changes, and a picture that is shown is painted again in place while its size in pixels stays.
  std::shared_ptr<TextPicture> picture_;
};

}  // namespace engine
