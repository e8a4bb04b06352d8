#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "client/bag/pages.h"
#include "client/bag/positions.h"
#include "screens/home/items/item_drag.h"
#include "ui/list/pager.h"
#include "ui/router/preload_list.h"

/// One page of a bag: sixteen cells, two arrows and the page's number. It speaks of positions, never of cells. It is a
/// member of its screen:
///
///     grid_.bind(*this, {.onTurn = [this] { grid_.drawItems(); },
///                        .onTap = [this](int position) { showBagItemDetails(*this, position); },
///                        .pickUp = pickUpItems([this](const ItemRef& item, Node& target) { place(item, target); })});
class ItemGrid {
 public:
  /// The cells' name, before their number from 1, and those of the pager.
  struct Names {
    std::string_view cells = "bag_";
    std::string_view previous = "btn_pageup";
    std::string_view next = "btn_pagedown";
    std::string_view label = "label_pagenum";
  };

  struct Options {
    Names names;
    int arrowMargin = 0;
    std::function<int()> pageCount = Utility::getBagPage;
    std::function<void()> onTurn;
    /// Also for an empty cell.
    std::function<void(int position)> onTap;
    PickUpAt pickUp;
  };

  /// Says which items are not crossed out.
  using Usable = std::function<bool(const EmhItem&)>;

  void bind(DragScreen& screen, Options options);

  /// From 0.
  int page() const { return pager_.page(); }
  /// Requests count pages from 1.
  int requestPage() const { return page() + 1; }
  /// Only the label is redrawn.
  void setPage(int page) { pager_.setPage(page); }

  /// Nothing for a node that is none of the cells.
  std::optional<int> positionOf(const Node& cell) const;
  /// Null for a position that is not on the shown page.
  Node* cellAt(int position) const;
  const std::array<Node*, position::bagPageSize>& cells() const { return cells_; }

  /// Empties every cell, hands it to `fill`, and redraws the label.
  void draw(const std::function<void(Node& cell, int position)>& fill);
  /// The player's items. The coat of `set` decides which weapons suit.
  void drawItems(int set = 0, const Usable& usable = {});
  /// What that shows on the first page of the items that the player holds now, for a screen's route to read ahead.
  static void preloadFirstPage(PreloadList& list, int set);

 private:
  int positionAt(int index) const;

  /// The screen that it is a member of.
  const DragScreen* screen_ = nullptr;
  /// Counts the pages drawn, so that one whose pictures come late does not draw over a newer one.
  int drawing_ = 0;
  Pager pager_;
  std::array<Node*, position::bagPageSize> cells_{};
};
