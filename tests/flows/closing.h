#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "core/lists.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/ui_layer.h"

/// Every screen in the tree, shown or not.
inline std::vector<Handle<UILayer>> screensUnder(Node& root) {
  std::vector<Handle<UILayer>> screens;
  if (auto* screen = dynamic_cast<UILayer*>(&root)) screens.emplace_back(screen);
  for (Node* child : root.children()) std::ranges::move(screensUnder(*child), std::back_inserter(screens));
  return screens;
}

/// The shown screens that are not among `kept`, outermost first: one inside another of them goes with it, and one
/// inside a list is a row, which its list owns. A part of a kept screen that has only been shown since, such as a view
/// of the chat strip, stays with it when `kept` holds the hidden screens too.
inline std::vector<Handle<UILayer>> outermostShownBut(const std::vector<Handle<UILayer>>& kept) {
  std::vector<UILayer*> opened = sandbox::allShown<UILayer>();
  std::erase_if(opened, [&](UILayer* layer) {
    return std::ranges::any_of(kept, [&](const auto& each) { return each == layer; });
  });
  auto insideAnother = [&](const Node* layer) {
    for (const Node* above = layer->parent(); above; above = above->parent()) {
      if (Utility::contains(opened, above) || dynamic_cast<const ScrollList*>(above)) return true;
    }
    return false;
  };
  std::vector<Handle<UILayer>> outermost;
  for (UILayer* layer : opened | std::views::reverse) {
    if (!insideAnother(layer)) outermost.emplace_back(layer);
  }
  return outermost;
}

/// As their close buttons would.
inline void closeEach(const std::vector<Handle<UILayer>>& screens) {
  for (const Handle<UILayer>& screen : screens) {
    if (screen) screen->handleClose();
  }
}
