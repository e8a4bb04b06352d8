#pragma once

#include <concepts>

#include "core/node_geometry.h"
#include "ui/list/paged_scroll_layer.h"

struct ListOptions {
  ScrollDirection direction = ScrollDirection::Vertical;
  /// Where the list goes in the tree. By default into the placeholder, with which it then shows, moves and scales.
  Node* parent = nullptr;
  int z = 0;
};

/// An empty list that covers a placeholder node of a layout: `list_ = addListOver(node("scroll_bg"))`. Null only
/// without a placeholder.
template <std::derived_from<ScrollList> List = PagedScrollLayer>
List* addListOver(Node* placeholder, ListOptions options = {}) {
  if (!placeholder) return nullptr;
  auto list = make<List>(placeholder->size(), options.direction);
  if (!options.parent) return placeholder->addChild(std::move(list), options.z);
  list->setPosition(Utility::getPositionInDesNode(options.parent, placeholder, anchor::bottomLeft));
  return options.parent->addChild(std::move(list), options.z);
}

/// The list that a screen fills anew on every answer: the one that `kept` holds, emptied and back at its start, or else
/// a new one over the placeholder, which `kept` then holds. So a second answer replaces the rows of the first rather
/// than laying another list over them. Null only without a placeholder.
template <std::derived_from<ScrollList> List = PagedScrollLayer>
List* refillListOver(Handle<List>& kept, Node* placeholder, ListOptions options = {}) {
  if (kept) {
    kept->removeAllSubNode(true);
    return kept.get();
  }
  kept = addListOver<List>(placeholder, options);
  return kept.get();
}
