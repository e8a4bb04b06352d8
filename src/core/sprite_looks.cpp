#include "core/sprite_looks.h"

#include <type_traits>

#include "core/dictionary.h"
#include "core/engine_names.h"
#include "core/node_geometry.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"

using engine::SpriteFrame, engine::TexturePtr;

Owned<GraySprite> GraySprite::create(std::string_view path) {
  const TexturePtr texture = engine::textureCache().load(path);
  return texture ? createWithTexture(texture, texture->bounds()) : nullptr;
}

Owned<GraySprite> GraySprite::createWithTexture(TexturePtr texture, const Rect& rect) {
  auto sprite = make<GraySprite>();
  sprite->setFrame(SpriteFrame::part(std::move(texture), rect));
  return sprite;
}

GraySprite::GraySprite() { setShading(engine::Shading::gray); }

namespace Utility {
namespace {

/// A child of a sprite that was blacked out, which tells it from one that is meant to be black.
struct Blackout : Node {
  static constexpr int tag = grayTwinTag + 1;
  Color colorBefore;
};

/// Gives a sprite or a glyph label `effect` of its picture, if that can be made.
template <class Pictured, class Effect>
void swapTexture(Pictured* node, Effect effect) {
  if constexpr (std::is_base_of_v<Sprite, Pictured>) {
    // The effect is made of the picture, so a sprite whose picture is on its way takes it once that is in.
    if (node && node->pictureComing()) {
      return node->whenPictureIn([effect](Sprite& in) { swapTexture(&in, effect); });
    }
  }
  if (!node || !node->texture()) return;
  if (TexturePtr texture = effect(node->texture()->name())) node->setTexture(std::move(texture));
}

void endFlash(Sprite* sprite) {
  swapTexture(sprite, [](std::string_view name) { return baseTextureName(name) == name ? nullptr : getTexture(name); });
  if (auto* blackout = sprite->childByTag<Blackout>(Blackout::tag)) {
    sprite->setColor(blackout->colorBefore);
    blackout->removeFromParent();
  }
}

/// A grey twin is part of its sprite's look, not a child in its own right.
std::vector<Node*> visibleChildren(const Node& node) {
  std::vector<Node*> children = node.children();
  std::erase_if(children, [](const Node* child) { return !child->visible() || child->tag() == grayTwinTag; });
  return children;
}

template <class Treat>
void treatFamily(Node* node, bool includeSelf, Treat treat) {
  if (!node) return;
  if (includeSelf) treat(node);
  for (Node* child : visibleChildren(*node)) treat(child);
}

template <class Treat>
void treatSprites(Node* node, bool includeSelf, Treat treat) {
  treatFamily(node, includeSelf, [&](Node* member) { treat(dynamic_cast<Sprite*>(member)); });
}

void runOnTree(Node* node, const Action& action, bool includeSelf) {
  if (!node) return;
  if (includeSelf) node->runAction(action);
  for (Node* child : visibleChildren(*node)) runOnTree(child, action, true);
}

}  // namespace

Owned<Sprite> getGraySpriteWithFile(std::string_view path) {
  const TexturePtr texture = engine::textureCache().load(path);
  if (!texture) return nullptr;
  engine::Image image = texture->image();
  image.transform([](Color4 pixel) {
    const auto gray = static_cast<std::uint8_t>((pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000);
    return Color4{gray, gray, gray, pixel.a};
  });
  return Sprite::createWithTexture(engine::Texture::fromImage(std::move(image)));
}

void setSpriteGrayTexture(Sprite* sprite) {
  if (!sprite) return;
  if (sprite->pictureComing()) return sprite->whenPictureIn([](Sprite& in) { setSpriteGrayTexture(&in); });
  auto* twin = sprite->childByTag<GraySprite>(grayTwinTag);
  if (!twin) twin = sprite->addChild(make<GraySprite>(), -1, grayTwinTag);
  twin->setFrame(sprite->frame());
  twin->setAnchor(sprite->anchor());
  twin->setPosition(getNodePositionByAnchorPoint(sprite, sprite->anchor()));
  twin->setFlipX(sprite->flipX());
  twin->setFlipY(sprite->flipY());
  twin->setVisible(true);
  sprite->setOpacity(0);
}

void setSpriteOppositionTexture(Sprite* sprite) { swapTexture(sprite, getOppositionTexture); }

void setSpriteColorTexture(Sprite* sprite, Color color) {
  if (color != engine::color::black) {
    swapTexture(sprite, [color](std::string_view name) { return getColorTexture(name, color); });
  } else if (sprite) {
    if (!sprite->childByTag<Blackout>(Blackout::tag)) {
      sprite->addChild(make<Blackout>(), 0, Blackout::tag)->colorBefore = sprite->color();
    }
    sprite->setColor(color);
  }
}

void setSpriteNormalTexture(Sprite* sprite) {
  if (!sprite) return;
  // After any look that waits for the picture, as it was asked for after them.
  if (sprite->pictureComing()) sprite->whenPictureIn([](Sprite& in) { setSpriteNormalTexture(&in); });
  if (auto* twin = sprite->childByTag<GraySprite>(grayTwinTag)) twin->setVisible(false);
  sprite->setOpacity(255);
  endFlash(sprite);
}

bool isSpriteGray(const Node* sprite) {
  const auto* twin = sprite ? sprite->childByTag<GraySprite>(grayTwinTag) : nullptr;
  return twin && twin->visible();
}

void setLabAtlasGrayTexture(GlyphLabel* label, GrayWeights weights) {
  swapTexture(label, [weights](std::string_view name) { return getGrayTexture(name, weights); });
}

void setLabAtlasColorTexture(GlyphLabel* label, Color color) {
  swapTexture(label, [color](std::string_view name) { return getColorTexture(name, color); });
}

void setLabAtlasNormalTexture(GlyphLabel* label) { swapTexture(label, getTexture); }

void resetSpriteTexture(Sprite* sprite, std::string_view path) {
  if (sprite) sprite->setPicture(path);
}

void resetSpriteTexture(Sprite* sprite, const Sprite* other) {
  if (!sprite || !other) return;
  if (other->pictureComing()) return sprite->setComingPicture(other->comingPicture());
  sprite->setFrame(other->frame());
}

void setSpriteChildrenGrayTexture(Node* node, bool includeSelf) {
  treatSprites(node, includeSelf, setSpriteGrayTexture);
}

void setSpriteChildrenOppositionTexture(Node* node, bool includeSelf) {
  treatSprites(node, includeSelf, setSpriteOppositionTexture);
}

void setSpriteChildrenColorTexture(Node* node, Color color, bool includeSelf) {
  treatSprites(node, includeSelf, [color](Sprite* sprite) { setSpriteColorTexture(sprite, color); });
}

void setSpriteChildrenNormalTexture(Node* node, bool includeSelf) {
  if (!node) return;
  treatSprites(node, includeSelf, setSpriteNormalTexture);
  for (Node* child : node->children()) {
    if (auto* hidden = child->visible() ? nullptr : dynamic_cast<Sprite*>(child)) endFlash(hidden);
  }
}

void resetSpriteChildTexture(Node* node, std::string_view path, bool includeSelf) {
  treatSprites(node, includeSelf, [path](Sprite* sprite) { resetSpriteTexture(sprite, path); });
}

void setSpriteChildrenColor(Node* node, Color color, bool includeSelf) {
  treatFamily(node, includeSelf, [color](Node* member) { member->setColor(color); });
}

void setSpriteChildrenFadeTo(Node* node, float seconds, float opacity, bool includeSelf) {
  runOnTree(node, act::fadeTo(seconds, toComponent(opacity)), includeSelf);
}

void setSpriteChildrenColorAction(Node* node, Color color, float seconds, bool includeSelf) {
  runOnTree(node, act::tintTo(seconds, color), includeSelf);
}

const SpriteFrame* getSpriteFrame(std::string_view path) { return engine::frameCache().find(frameNameOf(path)); }

std::string_view frameNameOf(std::string_view path) {
  return path.ends_with('/') ? path : path.substr(path.rfind('/') + 1);
}

}  // namespace Utility
