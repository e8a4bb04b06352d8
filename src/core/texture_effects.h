#pragma once

#include <string_view>

#include "platform/engine/base/color.h"
#include "platform/engine/render/texture.h"

/// How much each channel adds to a grey. The game's own favour blue over red.
struct GrayWeights {
  float red = 0.11f, green = 0.59f, blue = 0.30f;
};

// Recoloured copies of pictures, made once and kept in the texture cache under the picture's name plus a marker. Any
// of these names may be given in place of the picture's own. Null when the picture is missing.
namespace Utility {

/// The picture's own name, without an effect's marker.
std::string_view baseTextureName(std::string_view name);

engine::TexturePtr getTexture(std::string_view name);
/// Inverted.
engine::TexturePtr getOppositionTexture(std::string_view name);
/// The weights of the first request stay.
engine::TexturePtr getGrayTexture(std::string_view name, GrayWeights weights = {});
/// The picture's shape, filled with one colour.
engine::TexturePtr getColorTexture(std::string_view name, engine::Color color);

}  // namespace Utility
