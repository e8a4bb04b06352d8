/*
 * Makes the layer's own size double as its clip window, so resizing the layer moves the clip edge
 * for the next drawing.
 */
#include "ui/list/clip_layer.h"

#include "core/checked.h"
#include "platform/engine/render/renderer.h"

Owned<ClipLayer> ClipLayer::layerWithClipWidthHeight(int width, int height) {
  auto layer = make<ClipLayer>();
  layer->setClipWidthHeight(width, height);
  return layer;
}

void ClipLayer::setClipWidthHeight(int width, int height) {
  setSize({static_cast<float>(width), static_cast<float>(height)});
}

int ClipLayer::getWidth() const { return clampToInt(width()); }

int ClipLayer::getHeight() const { return clampToInt(height()); }

void ClipLayer::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
  if (!clips_ || !visible()) return Layer::visit(renderer, parentToWorld);
  // The window starts at the layer's own origin and is mapped to the world before clipping; the
  // pop must follow the children's visit.
  renderer.pushClip((parentToWorld * nodeToParent()).apply(Rect{{}, size()}));
  Layer::visit(renderer, parentToWorld);
  renderer.popClip();
}
