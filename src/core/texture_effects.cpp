/*
 * Makes recoloured copies of pictures and keeps them in the texture cache. Each effect hands
 * effectTexture a marker and a function for one pixel. It joins the base name and the marker into
 * a key and returns the cached copy if there is one; otherwise it transforms the plain picture and
 * adds the result.
 */
#include "core/texture_effects.h"

#include "core/checked.h"
#include "core/engine_names.h"
#include "platform/engine/render/texture_cache.h"

using engine::TexturePtr;

namespace Utility {
namespace {

constexpr std::string_view invertedMarker = "_opposition", grayMarker = "_gray", colorMarker = "_color";

/// `change` maps one premultiplied pixel to another.
template <class Change>
TexturePtr effectTexture(std::string_view name, std::string_view marker, Change change) {
  // The old marker goes first, so effects do not stack: "btn.png_gray" asked for its inverse gives
  // "btn.png_opposition", made from the plain picture.
  const std::string key = std::string(baseTextureName(name)).append(marker);
  if (TexturePtr known = engine::textureCache().find(key)) return known;
  const TexturePtr plain = getTexture(name);
  if (!plain) return nullptr;
  engine::Image image = plain->image();
  image.transform(change);
  return engine::textureCache().add(key, std::move(image));
}

std::uint8_t channel(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

std::string_view baseTextureName(std::string_view name) {
  // Markers follow the extension, so a picture may well be called "btn_gray.png".
  const std::size_t dot = name.rfind('.');
  // "btn_gray.png_gray" has its dot at 8, so the search finds the marker at 12 and leaves
  // "btn_gray.png". A missing marker gives npos, which keeps the whole name.
  for (std::string_view marker : {invertedMarker, grayMarker, colorMarker}) {
    name = name.substr(0, name.find(marker, dot == name.npos ? 0 : dot));
  }
  return name;
}

TexturePtr getTexture(std::string_view name) {
  return name.empty() ? nullptr : engine::textureCache().load(baseTextureName(name));
}

TexturePtr getOppositionTexture(std::string_view name) {
  return effectTexture(name, invertedMarker, [](Color4 pixel) {
    // Premultiplied channels do not exceed alpha, so inverting subtracts from alpha, not from 255:
    // alpha 128 and red 100 give 28.
    return Color4{channel(pixel.a - pixel.r), channel(pixel.a - pixel.g), channel(pixel.a - pixel.b), pixel.a};
  });
}

TexturePtr getGrayTexture(std::string_view name, GrayWeights weights) {
  return effectTexture(name, grayMarker, [weights](Color4 pixel) {
    // One product a statement: a fused multiply-add would round differently, and turn white into 254.
    const float red = pixel.r * weights.red;
    const float green = pixel.g * weights.green;
    const float blue = pixel.b * weights.blue;
    const std::uint8_t gray = channel(clampToInt(red + green + blue));
    return Color4{gray, gray, gray, pixel.a};
  });
}

TexturePtr getColorTexture(std::string_view name, Color color) {
  return effectTexture(name, fmt::format("{}{},{},{}", colorMarker, color.r, color.g, color.b), [color](Color4 pixel) {
    // Multiplying before dividing keeps the integer division from dropping to 0: alpha 128 and
    // value 100 give 12800 / 255 = 50.
    const auto covered = [&](int value) { return channel(pixel.a * value / 255); };
    return Color4{covered(color.r), covered(color.g), covered(color.b), pixel.a};
  });
}

}  // namespace Utility
