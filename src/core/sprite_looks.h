#pragma once

#include <string_view>

#include "core/texture_effects.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/sprite.h"

/// A sprite that is drawn in grey, whatever its own colour and opacity.
class GraySprite : public engine::Sprite {
 public:
  /// Null for a missing picture.
  static engine::Owned<GraySprite> create(std::string_view path);
  static engine::Owned<GraySprite> createWithTexture(engine::TexturePtr texture, const engine::Rect& rect);

  GraySprite();
};

// Greying, flashing and restoring sprites and whole figures. Null nodes are ignored.
namespace Utility {

/// The tag of the grey twin that stands in for a greyed sprite.
inline constexpr int grayTwinTag = 29383;

/// A sprite on a grey texture of its own, which unlike a `GraySprite` can be faded and tinted.
engine::Owned<engine::Sprite> getGraySpriteWithFile(std::string_view path);

/// Makes the sprite transparent and shows a `GraySprite` child in its place.
void setSpriteGrayTexture(engine::Sprite* sprite);
void setSpriteOppositionTexture(engine::Sprite* sprite);
/// Fills the sprite's shape with one colour.
void setSpriteColorTexture(engine::Sprite* sprite, engine::Color color);
/// Undoes any of the three, and makes the sprite opaque.
void setSpriteNormalTexture(engine::Sprite* sprite);
bool isSpriteGray(const engine::Node* sprite);

void setLabAtlasGrayTexture(engine::GlyphLabel* label, GrayWeights weights = {});
void setLabAtlasColorTexture(engine::GlyphLabel* label, engine::Color color);
void setLabAtlasNormalTexture(engine::GlyphLabel* label);

/// Shows all of another picture. A missing one changes nothing.
void resetSpriteTexture(engine::Sprite* sprite, std::string_view path);
/// Shows what `other` shows.
void resetSpriteTexture(engine::Sprite* sprite, const engine::Sprite* other);

// These treat the node itself if `includeSelf`, and then its visible children.
void setSpriteChildrenGrayTexture(engine::Node* node, bool includeSelf);
void setSpriteChildrenOppositionTexture(engine::Node* node, bool includeSelf);
void setSpriteChildrenColorTexture(engine::Node* node, engine::Color color, bool includeSelf);
/// Also ends the flash of children that were hidden meanwhile.
void setSpriteChildrenNormalTexture(engine::Node* node, bool includeSelf);
void resetSpriteChildTexture(engine::Node* node, std::string_view path, bool includeSelf);
void setSpriteChildrenColor(engine::Node* node, engine::Color color, bool includeSelf);

// These go on down through everything that is visible.
void setSpriteChildrenFadeTo(engine::Node* node, float seconds, float opacity, bool includeSelf);
void setSpriteChildrenColorAction(engine::Node* node, engine::Color color, float seconds, bool includeSelf);

/// The name that a picture has in a sheet: the last part of its path.
std::string_view frameNameOf(std::string_view path);
/// The loaded frame of that name; null when there is none.
const engine::SpriteFrame* getSpriteFrame(std::string_view path);

}  // namespace Utility
