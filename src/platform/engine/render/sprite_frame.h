#pragma once

#include <memory>
#include <string>

#include "platform/engine/base/geometry.h"
#include "platform/engine/render/quad.h"
#include "platform/engine/render/texture.h"

namespace engine {

/// A picture inside a texture. A sheet may store it turned, and with its transparent margins trimmed off.
struct SpriteFrame {
  TexturePtr texture;
  /// In pixels from the texture's upper-left corner. The size is that of the upright picture, also when `rotated`.
  Rect rect;
  /// Stored a quarter turn clockwise.
  bool rotated = false;
  /// From the centre of the untrimmed picture to the centre of what is left of it.
  Point offset;
  Size untrimmedSize;
  /// Its name in a sheet; null when it is not from one. Shared by every sprite that shows the frame, so that the
  /// parts of a long list's figures hold no copy of their pictures' names.
  std::shared_ptr<const std::string> name;

  /// Where the trimmed picture lies within the untrimmed one.
  Rect area() const { return {untrimmedSize.centre() + offset - rect.size.centre(), rect.size}; }
  TexelMap texels() const { return texture ? TexelMap::of(texture->size(), rect, rotated) : TexelMap(); }

  /// All of a texture, which may be null.
  static SpriteFrame whole(TexturePtr texture) {
    const Rect bounds = texture ? texture->bounds() : Rect();
    return part(std::move(texture), bounds);
  }
  static SpriteFrame part(TexturePtr texture, const Rect& rect) {
    return {.texture = std::move(texture), .rect = rect, .untrimmedSize = rect.size};
  }
};

}  // namespace engine
