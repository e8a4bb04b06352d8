/*
 * Shows one page of a bag in a fixed set of cells and turns cell numbers into positions through
 * the pager's page. bind must come first, since it sets the cells and the screen pointer that
 * drawing uses. drawItems gathers the page's items, waits for their pictures if need be, and has
 * draw fill the cells.
 */
#include "screens/home/items/item_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "client/bag/bag.h"
#include "client/client.h"
#include "widgets/item_cells.h"

void ItemGrid::bind(DragScreen& screen, Options options) {
  screen_ = &screen;
  pager_.bind(screen, {.previous = options.names.previous,
                       .next = options.names.next,
                       .label = options.names.label,
                       .sound = "bag_turn_page.wav",
                       .margin = options.arrowMargin,
                       .pageCount = std::move(options.pageCount),
                       .onTurn = std::move(options.onTurn)});

  for (int index = 0; index < position::bagPageSize; ++index) {
    Node* cell = cells_[index] = screen.node(fmt::format("{}{}", options.names.cells, index + 1));
    // The position is worked out on the tap or drag itself, so turning the page needs no new
    // binding.
    screen.onTap(cell, [this, index, onTap = options.onTap] { onTap(positionAt(index)); });
    screen.onDrag(cell, [this, index, cell, pickUp = options.pickUp] { return pickUp(*cell, positionAt(index)); });
  }
}

int ItemGrid::positionAt(int index) const { return Utility::getEquipPosition(index, page(), position::bagPageSize); }

std::optional<int> ItemGrid::positionOf(const Node& cell) const {
  const auto found = std::ranges::find(cells_, &cell);
  if (found == cells_.end()) return std::nullopt;
  return positionAt(static_cast<int>(found - cells_.begin()));
}

// Relies on a page's positions running on without gaps: if cell 0 stands for 116, position 119 is
// cell 3, and 115 gives -1, which is no cell.
Node* ItemGrid::cellAt(int position) const { return valueAt(cells_, safeSubtract(position, positionAt(0))); }

void ItemGrid::draw(const std::function<void(Node&, int)>& fill) {
  pager_.refresh();
  for (int index = 0; index < position::bagPageSize; ++index) {
    cells_[index]->removeAllChildren();
    fill(*cells_[index], positionAt(index));
  }
}

void ItemGrid::preloadFirstPage(PreloadList& list, int set) {
  for (int index = 0; index < position::bagPageSize; ++index) {
    const ItemRef item = client().bag.getItemByPos(Utility::getEquipPosition(index, 0, position::bagPageSize));
    if (item) Utility::preloadItemIconInBag(list, *item, set);
  }
}

// A page that an answer has just named may show icons that were never read: its cells stay empty until a decoder
// thread has read them, and a page drawn meanwhile takes its place.
void ItemGrid::drawItems(int set, const Usable& usable) {
  std::vector<ItemRef> items;
  for (int index = 0; index < position::bagPageSize; ++index)
    items.push_back(client().bag.getItemByPos(positionAt(index)));
  // If drawing 4 still waits for its pictures when a newer call makes this 5, the fill of 4
  // returns without touching the cells.
  const int drawing = ++drawing_;
  const auto fill = screen_->guard([this, drawing, set, usable] {
    if (drawing != drawing_) return;
    draw([&](Node& cell, int position) {
      // Looked up afresh, because the bag may have changed while the pictures were read.
      const ItemRef item = client().bag.getItemByPos(position);
      if (item) Utility::createItemIconInBag(&cell, item, {.usable = !usable || usable(*item), .setIndex = set});
    });
  });
  // False means that the fill comes later. Emptying through draw leaves `drawing_` alone, so the
  // waiting fill still counts as the newest.
  if (!Utility::whenCellPicturesRead(items, set, fill)) draw([](Node&, int) {});
}
