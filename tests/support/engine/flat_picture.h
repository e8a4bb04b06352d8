#pragma once

#include <string_view>

#include "platform/engine/render/texture_cache.h"
#include "tests/support/engine/canvas.h"

/// Puts a picture of one premultiplied colour into the texture cache, where it stands in for the file at `path`.
inline engine::TexturePtr addFlatPicture(std::string_view path, int width = 10, int height = 10,
                                         engine::Color4 color = {255, 0, 0, 255}) {
  return engine::textureCache().add(path, plainImage(width, height, color));
}
