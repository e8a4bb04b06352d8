/*
 * Paints one rectangle of the node's size, reading the node's colour and opacity at each draw, so
 * a later change of either shows without further work.
 */
#include "platform/engine/drawable/color_layer.h"

#include "platform/engine/render/renderer.h"

namespace engine {

Owned<ColorLayer> ColorLayer::create(Color4 fill) { return make<ColorLayer>(fill); }

Owned<ColorLayer> ColorLayer::create(Color4 fill, Size size) {
  Owned<ColorLayer> layer = create(fill);
  layer->setSize(size);
  return layer;
}

ColorLayer::ColorLayer(Color4 fill) {
  setColor(fill.rgb());
  setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
  renderer.fill(world, {{}, size()}, {color().r, color().g, color().b, opacity()});
}

}  // namespace engine
