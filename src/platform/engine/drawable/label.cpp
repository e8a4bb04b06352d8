#include "platform/engine/drawable/label.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/text/text_block.h"

namespace engine {

/// A label's text and the picture painted from it, in one piece of memory: a long list has a label or more a row.
struct Label::TextPicture {
  explicit TextPicture(TextBlock text)
      : block(std::move(text)), texture(block.imageSize(), painter(), std::nullopt, {}) {
    texture.readyWith(readying());
  }

  /// A new picture of the text as it is now broken, in the old one's place, for a label that alone holds the two: a
  /// layout's label that code then gives its text needs no second piece of memory.
  void paintAnew() {
    std::destroy_at(&texture);
    std::construct_at(&texture, block.imageSize(), painter(), std::nullopt, std::string());
    texture.readyWith(readying());
  }

  Texture::Painter painter() {
    return [text = &block](Image& image) { text->paint(image); };
  }
  /// A glyph that no text has used yet costs more to render than all the rest of painting a short text.
  Texture::Readying readying() {
    return [text = &block](std::chrono::steady_clock::time_point until) { return text->renderGlyphs(until); };
  }

  TextBlock block;
  Texture texture;
};

Owned<Label> Label::create(std::string_view text, std::string_view font, float fontSize, Size box, TextAlign align,
                           VerticalAlign verticalAlign) {
  return make<Label>(text, TextStyle{std::string(font), fontSize, box, align, verticalAlign});
}

Label::Label(std::string_view text, TextStyle style) : shownText_(text), style_(std::move(style)) { layOut(); }

Label::~Label() = default;

void Label::show(std::string_view text) {
  if (text == shownText_) return;
  shownText_ = text;
  layOut();
}

void Label::setStyle(TextStyle style) {
  style_ = std::move(style);
  layOut();
}

void Label::setFont(std::string_view font) {
  style_.font = font;
  layOut();
}

void Label::setBox(Size box) {
  style_.box = box;
  layOut();
}

void Label::setAlign(TextAlign align) {
  style_.align = align;
  layOut();
}

void Label::setVerticalAlign(VerticalAlign align) {
  style_.verticalAlign = align;
  layOut();
}

void Label::layOut() {
  const bool shown = picture_ && texture().get() == &picture_->texture;
  const bool own = picture_ && picture_.use_count() == (shown ? 2 : 1);
  std::optional<TextBlock> broken;
  if (own) {
    picture_->block.reset(shownText_, style_);
  } else {
    broken.emplace(shownText_, style_);
  }
  const Size pixels = (own ? picture_->block : *broken).imageSize();
  const bool inPlace = own && shown && picture_->texture.size() == pixels;
  if (!own) {
    picture_ = std::make_shared<TextPicture>(std::move(*broken));
  } else if (!inPlace) {
    picture_->paintAnew();
  }

  const Size size = picture_->block.size();
  // Where the two sizes differ, the picture hangs from the label's upper-left corner.
  SpriteFrame frame{.rect = {{}, pixels},
                    .offset = {(pixels.width - size.width) / 2, (size.height - pixels.height) / 2},
                    .untrimmedSize = size};
  if (!shownText_.empty() && !frame.rect.empty()) {
    // Shares the count of the whole, which stays as long as its picture is held.
    frame.texture = TexturePtr(picture_, &picture_->texture);
    if (inPlace) frame.texture->repaint();
  }
  setFrame(std::move(frame));
}

bool Label::textIsCut() const { return picture_->block.cut(); }

Rect Label::textArea() const { return picture_->block.textArea(); }

Affine Label::snapped(const Affine& world) const {
  if (world.a != 1 || world.b != 0 || world.c != 0 || world.d != 1) return world;
  const Point inset = pictureArea().origin;
  return {.tx = std::floor(world.tx + inset.x + 0.5f) - inset.x, .ty = std::floor(world.ty + inset.y + 0.5f) - inset.y};
}

void Label::draw(Renderer& renderer, const Affine& world) { Sprite::draw(renderer, snapped(world)); }

}  // namespace engine
