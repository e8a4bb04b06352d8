/*
 * Draws a text as one quad for each character, cut from a picture of equal cells. The text and the
 * cell fix the node's size when the text is set, while cells are looked up in the picture at each
 * draw, so a new texture needs no new layout.
 */
#include "platform/engine/drawable/glyph_label.h"

#include <utility>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"

namespace engine {

Owned<GlyphLabel> GlyphLabel::create(std::string_view text, std::string_view path, Size cell, char firstCharacter) {
  return make<GlyphLabel>(text, textureCache().load(path), cell, firstCharacter);
}

GlyphLabel::GlyphLabel(std::string_view text, TexturePtr texture, Size cell, char firstCharacter)
    : texture_(std::move(texture)), cell_(cell), firstCharacter_(firstCharacter) {
  setText(text);
}

void GlyphLabel::setText(std::string_view text) {
  text_ = text;
  setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void GlyphLabel::draw(Renderer& renderer, const Affine& world) {
  // The negated test turns away a NaN width as well, and keeps the division below from a zero
  // width.
  if (!texture_ || !(cell_.width >= 1)) return;
  const Size strip = texture_->size();
  const int columns = static_cast<int>(strip.width / cell_.width);
  if (columns == 0) return;

  const Tint tint = Tint::of(color(), opacity());
  for (std::size_t place = 0; place < text_.size(); ++place) {
    // With '0' as the first character, '7' has index 7, which in a strip of 5 columns is column 2
    // of row 1.
    const int index = static_cast<unsigned char>(text_[place]) - static_cast<unsigned char>(firstCharacter_);
    const int column = index % columns;
    const int row = index / columns;
    const Point corner{static_cast<float>(column) * cell_.width, static_cast<float>(row) * cell_.height};
    // The first row counts even when the picture is a little lower than its cells are said to be.
    if (index < 0 || (row > 0 && corner.y + cell_.height > strip.height)) continue;
    const Rect area{{static_cast<float>(place) * cell_.width, 0}, cell_};
    renderer.draw(*texture_, makeQuad(world, area, TexelMap::of(strip, {corner, cell_}), tint));
  }
}

}  // namespace engine
