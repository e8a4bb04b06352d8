#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "ui/screen/touch_rect.h"

/// A screen's touch areas, in the order in which they are tried, with the first of each node found without a search.
/// The table that finds it is brought up to date when a node's area is asked for rather than as each area comes, so
/// that a screen which adds a long list's areas and asks for none of them while it builds them fills no table. The
/// areas stand in blocks that they never leave, so that a pointer or a handle to one holds for its life, and a row of
/// a long list costs one block for all its layout's areas rather than an allocation each. The place of an area that
/// goes is taken by the next one added.
class TouchAreas {
 public:
  TouchAreas() = default;
  TouchAreas(TouchAreas&& other) noexcept { *this = std::move(other); }
  TouchAreas& operator=(TouchAreas&& other) noexcept;
  ~TouchAreas() { clear(); }

  /// Room for this many more, in one block.
  void reserve(std::size_t count);
  template <class... Args>
  TouchRect& add(Args&&... args) {
    TouchRect* area = new (vacantSlot()) TouchRect(std::forward<Args>(args)...);
    order_.push_back(area);
    return *area;
  }
  /// Ends the life of each area that `gone` picks, in order.
  template <class Picks>
  void removeIf(Picks gone) {
    std::vector<TouchRect*> going;
    std::erase_if(order_, [&](TouchRect* area) {
      if (!gone(*area)) return false;
      going.push_back(area);
      return true;
    });
    forgetTable();
    for (TouchRect* area : going) free(area);
  }
  void clear();
  /// Highest tag first; equal tags keep their order.
  void sortByTagDown();

  /// The first area whose node is `target`; null for none.
  TouchRect* firstOf(const Node* target) const;

  std::span<TouchRect* const> inOrder() const { return order_; }
  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }

 private:
  union Slot {
    Slot() : nextFree(nullptr) {}
    ~Slot() {}
    Slot* nextFree;
    TouchRect area;
  };
  struct Block {
    std::unique_ptr<Slot[]> slots;
    std::size_t count = 0;
  };

  void* vacantSlot();
  void free(TouchRect* area);
  /// Adds to the table the areas that came since it was last brought up to date.
  void catchUp() const;
  void index(TouchRect* area) const;
  void reindex() const;
  void forgetTable();

  /// Up to this many are found sooner by a look along them than through a table.
  static constexpr std::size_t scanned = 8;

  std::vector<TouchRect*> order_;
  /// The first block, which a layout's areas fill, and those that came after it.
  Block first_;
  std::vector<Block> more_;
  Slot* vacant_ = nullptr;
  /// Where there are more than `scanned`: node and area, open addressed, a power of two long, for the first `indexed_`
  /// areas. An entry whose area has lost its node is stale: the memory of a node may be taken by a new one, whose first
  /// area then takes the entry.
  mutable std::vector<std::pair<const Node*, TouchRect*>> table_;
  mutable std::size_t indexed_ = 0;
};
