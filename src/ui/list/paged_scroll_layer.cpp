/*
 * Builds lists whose items hang from the top edge and whose motion stops on emptying, and jumps to
 * an item by index.
 */
#include "ui/list/paged_scroll_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

Owned<PagedScrollLayer> PagedScrollLayer::layerWithSize(Size window, Owned<UILayer> content) {
  return make<PagedScrollLayer>(window, ScrollDirection::Vertical, std::move(content));
}

PagedScrollLayer::PagedScrollLayer(Size window, ScrollDirection direction, Owned<UILayer> content)
    : ScrollList(window, {.direction = direction, .hangsFromTop = true, .emptyingStopsMotion = true},
                 std::move(content)) {}

void PagedScrollLayer::setScrollIndex(int index) {
  index = std::min(index, getSubNodeCount() - 1);
  // In an empty list the index becomes -1, which finds no item, as does any negative index.
  const Node* item = getSubNodeByIndex(index);
  if (!item) return;
  if (horizontal()) {
    const float pitch = std::trunc(itemSpacing + item->width());
    // With a window of 300 and items 96 wide, the pitch is 100 and the inset 100, so index 2 puts
    // the content at -100.
    const float inset = std::max(std::trunc((getWidth() - pitch) / 2), 0.f);
    getScrollLayer()->setPosition(inset - index * pitch, height());
  }
  scrollBack();
}
