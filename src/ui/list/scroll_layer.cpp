/*
 * Sets up a list that keeps its overshoot limited during a drag, and releases unused textures
 * after its cleanup.
 */
#include "ui/list/scroll_layer.h"

#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/scheduler.h"

Owned<ScrollLayer> ScrollLayer::layerWithWidthAndHeight(ScrollDirection direction, int width, int height,
                                                        ScrollOrder order) {
  return make<ScrollLayer>(Size{static_cast<float>(width), static_cast<float>(height)}, direction, order);
}

// With limitsDrag the list clamps each drag step to 200 points beyond its ends, rather than only
// while coasting.
ScrollLayer::ScrollLayer(Size window, ScrollDirection direction, ScrollOrder order)
    : ScrollList(window, {.direction = direction, .order = order, .limitsDrag = true}) {}

void ScrollLayer::onCleanUp() {
  // The rows hold their pictures until the end of this frame.
  engine::scheduler().mainThread().post([] { engine::textureCache().dropUnused(); });
}
