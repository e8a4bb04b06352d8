#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"

namespace engine {

/// A picture stretched to the node's size with its corners kept as they are: the middle third of each side gives way.
/// Anchored at its centre.
class NineSlice : public Node {
 public:
  /// Never null: a missing picture is reported, and the node then shows nothing.
  static Owned<NineSlice> create(std::string_view path, Size size);
  /// At the picture's own size.
  static Owned<NineSlice> create(std::string_view path);

  explicit NineSlice(TexturePtr texture);

  const TexturePtr& texture() const { return texture_; }
  /// Keeps the node's size.
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }

  void draw(Renderer& renderer, const Affine& world) override;

 private:
  TexturePtr texture_;
};

}  // namespace engine
