/*
 * Builds labels, buttons, backgrounds and colour layers out of engine nodes. Functions that answer
 * `Owned` leave the new node to the caller, while `createMarqueeWord` and `addColorLayer` add
 * theirs to the tree at once and answer a plain pointer. Captions come from `createWord` and are
 * placed by the helpers of node_geometry, which place them again if the parent's picture arrives
 * late.
 */
#include "core/node_builders.h"

#include <cmath>

#include "core/checked.h"
#include "core/engine_names.h"
#include "core/node_geometry.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/render/texture_cache.h"

namespace Utility {
namespace {

constexpr Color4 plateGray{128, 128, 128, 255};
constexpr Size platePadding{10, 8};

}  // namespace

Owned<Label> createWord(std::string_view text, std::string_view font, int size, Color color) {
  return createWord(text, {}, engine::TextAlign::left, font, size, color);
}

Owned<Label> createWord(std::string_view text, Size box, engine::TextAlign align, std::string_view font, int size,
                        Color color) {
  auto label = Label::create(text, font, static_cast<float>(size), box, align);
  label->setColor(color);
  return label;
}

Owned<Sprite> createButton(std::string_view picture, std::string_view text, std::string_view font, int size,
                           Color color) {
  auto button = Sprite::create(picture);
  if (button) addChildByAnchorPos(button.get(), createWord(text, font, size, color), button->anchor());
  return button;
}

Owned<ColorLayer> createButton(std::string_view text, std::string_view font, int size) {
  auto caption = createWord(text, font, size, engine::color::white);
  // The caption is measured before the move below gives it away. The padding counts both sides
  // together: a caption of 60 by 20 gets a plate of 70 by 28.
  auto plate =
      ColorLayer::create(plateGray, {caption->width() + platePadding.width, caption->height() + platePadding.height});
  addChildInCenterPos(plate.get(), std::move(caption));
  return plate;
}

Label* createMarqueeWord(Node* box, std::string_view text, std::string_view font, int size, Color color,
                         const MarqueeOptions& options) {
  if (!box) return nullptr;
  auto label = createWord(text, font, size, color);
  const float room = options.room > 0 ? options.room : box->width() - options.inset.x;
  // The clip needs the box's parent to hang on, so without one even a text that is too wide stands
  // still in the box.
  if (label->width() <= room || !box->parent()) {
    label->setAnchor(options.anchor);
    return addChildByAnchorPos(box, std::move(label), options.anchor, options.inset);
  }

  // As a sibling, the clip is placed in the space of the box's parent, and it does not go when the
  // box alone is removed.
  auto* clip = box->parent()->addChild(ClipNode::create({std::trunc(room), std::trunc(box->height())}));
  clip->setPosition(box->boundingBox().origin + Point{options.inset.x, 0});

  // A label 200 wide in a room of 120, with an overshoot of 10, slides 90 points, which takes 3
  // seconds at a speed of 30.
  const float distance = std::trunc(label->width() - room + options.overshoot);
  const Action slide = act::moveBy(safeRatio(distance, options.speed), {-distance, 0});
  const Action pause = act::delay(options.pause);
  label->setAnchor(anchor::left);
  label->runAction(act::forever(act::sequence(pause, slide, pause, slide.reversed())));
  return addChildByAnchorPos(clip, std::move(label), anchor::left);
}

Owned<Layer> createLandscapeBg(std::string_view picture, int width) {
  auto layer = make<Layer>();
  const engine::TexturePtr texture = engine::textureCache().load(picture);
  const Size tileSize = texture ? texture->size() : Size();
  layer->setSize({static_cast<float>(width), tileSize.height});
  // With a tile width of 0 the loop below would never get any further. A missing picture ends here
  // too, with a layer of the full width and no height.
  if (tileSize.width < 1) return layer;

  for (int index = 0; static_cast<float>(index) * tileSize.width < layer->width(); ++index) {
    const float x = static_cast<float>(index) * tileSize.width;
    auto* tile = layer->addChild(Sprite::createWithTexture(texture));
    // Over a width of 1000, tiles of 300 start at 0, 300, 600 and 900, and the last is cut to 100.
    tile->setTextureRect({{}, {std::min(tileSize.width, layer->width() - x), tileSize.height}});
    tile->setAnchor(anchor::left);
    tile->setPosition(x, 0);
  }
  return layer;
}

Owned<Sprite> copyNode(const Node* node) {
  // The cast gives null for a null node as well.
  const auto* original = dynamic_cast<const Sprite*>(node);
  if (!original) return nullptr;
  auto copy = Sprite::createWithTexture(original->texture());
  copy->setFlipX(original->flipX());
  copy->setFlipY(original->flipY());
  return copy;
}

ColorLayer* addColorLayer(Node* node, Color4 color, const Rect& area, int z, int tag) {
  if (!node) return nullptr;
  // The old layer has to go before the new one comes, as both carry the same tag.
  if (tag != Node::noTag) node->removeChildByTag(tag);
  auto* layer = node->addChild(ColorLayer::create(color, area.size), z, tag);
  layer->setPosition(area.origin);
  return layer;
}

ColorLayer* addColorLayer(Node* node, Color4 color, const Circle& area, int z, int tag) {
  // The layer covers the circle's whole bounding square, corners included.
  return addColorLayer(node, color, area.bounds(), z, tag);
}

}  // namespace Utility
