#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"

namespace engine {

/// A text set from a strip of equal cells, such as a row of digits. The first cell shows `firstCharacter` and the
/// following ones the characters after it; any other character leaves a gap. Anchored at its lower-left corner.
class GlyphLabel : public Node {
 public:
  /// Never null: a missing picture is reported, and the label then only takes up its room.
  static Owned<GlyphLabel> create(std::string_view text, std::string_view path, Size cell, char firstCharacter);

  GlyphLabel(std::string_view text, TexturePtr texture, Size cell, char firstCharacter);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }

  void draw(Renderer& renderer, const Affine& world) override;

 private:
  std::string text_;
  TexturePtr texture_;
  Size cell_;
  char firstCharacter_;
};

}  // namespace engine
