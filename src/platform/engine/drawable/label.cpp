#include "platform/engine/drawable/label.h"

#include <cmath>
#include <utility>

#include "platform/engine/text/text_block.h"

namespace engine {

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
  // The picture last painted from the block can take the new text in place while nobody else holds either.
  const TexturePtr& picture = texture();
  const bool ownPicture = picture && picture.get() == painted_ && picture.use_count() == 1 && block_.use_count() == 2;
  if (block_ && (ownPicture || block_.use_count() == 1)) {
    block_->reset(shownText_, style_);
  } else {
    block_ = std::make_shared<TextBlock>(shownText_, style_);
  }

  const Size size = block_->size();
  const Size pixels = block_->imageSize();
  // Where the two sizes differ, the picture hangs from the label's upper-left corner.
  SpriteFrame frame{.rect = {{}, pixels},
                    .offset = {(pixels.width - size.width) / 2, (size.height - pixels.height) / 2},
                    .untrimmedSize = size};
  if (!shownText_.empty() && !frame.rect.empty()) {
    if (ownPicture && picture->size() == pixels) {
      frame.texture = picture;
      frame.texture->repaint();
    } else {
      frame.texture = Texture::fromPainter(pixels, [block = block_](Image& image) { block->paint(image); });
    }
  }
  painted_ = frame.texture.get();
  setFrame(std::move(frame));
}

bool Label::textIsCut() const { return block_->cut(); }

Rect Label::textArea() const { return block_->textArea(); }

Affine Label::snapped(const Affine& world) const {
  if (world.a != 1 || world.b != 0 || world.c != 0 || world.d != 1) return world;
  const Point inset = pictureArea().origin;
  return {.tx = std::floor(world.tx + inset.x + 0.5f) - inset.x, .ty = std::floor(world.ty + inset.y + 0.5f) - inset.y};
}

void Label::draw(Renderer& renderer, const Affine& world) { Sprite::draw(renderer, snapped(world)); }

}  // namespace engine
