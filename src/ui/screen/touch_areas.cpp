#include "ui/screen/touch_areas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

namespace {

/// Nodes lie on wide boundaries, so that their addresses' low bits are all alike.
std::size_t slotOf(const Node* node, std::size_t mask) {
  std::uint64_t bits = reinterpret_cast<std::uintptr_t>(node);
  bits *= 0x9e3779b97f4a7c15;
  return static_cast<std::size_t>(bits ^ (bits >> 32)) & mask;
}

}  // namespace

TouchAreas& TouchAreas::operator=(TouchAreas&& other) noexcept {
  if (this == &other) return *this;
  clear();
  order_ = std::exchange(other.order_, {});
  first_ = std::exchange(other.first_, {});
  more_ = std::exchange(other.more_, {});
  vacant_ = std::exchange(other.vacant_, nullptr);
  table_ = std::exchange(other.table_, {});
  indexed_ = std::exchange(other.indexed_, 0);
  return *this;
}

void TouchAreas::reserve(std::size_t count) {
  std::size_t vacant = 0;
  for (const Slot* slot = vacant_; slot && vacant < count; slot = slot->nextFree) ++vacant;
  if (vacant >= count) return;
  Block added{std::make_unique<Slot[]>(count - vacant), count - vacant};
  Block& block = first_.slots ? more_.emplace_back(std::move(added)) : (first_ = std::move(added));
  for (std::size_t place = block.count; place-- > 0;)
    block.slots[place].nextFree = std::exchange(vacant_, &block.slots[place]);
}

void* TouchAreas::vacantSlot() {
  // Blocks double, so that a screen which adds areas one at a time takes few.
  constexpr std::size_t fewest = 4;
  if (!vacant_) reserve(std::max(fewest, 2 * (more_.empty() ? first_.count : more_.back().count)));
  Slot* slot = std::exchange(vacant_, vacant_->nextFree);
  return &slot->area;
}

void TouchAreas::free(TouchRect* area) {
  // The area is the union's only member that lives, and so has the slot's address.
  auto* slot = reinterpret_cast<Slot*>(area);
  area->~TouchRect();
  slot->nextFree = std::exchange(vacant_, slot);
}

void TouchAreas::clear() {
  // An area's end may reach the screen, which then finds none; one that it adds keeps the blocks.
  for (TouchRect* area : std::exchange(order_, {})) free(area);
  forgetTable();
  if (!order_.empty()) return;
  first_ = {};
  more_.clear();
  vacant_ = nullptr;
}

void TouchAreas::sortByTagDown() {
  std::ranges::stable_sort(order_, std::greater(), &TouchRect::tag);
  forgetTable();
}

TouchRect* TouchAreas::firstOf(const Node* target) const {
  if (!target) return nullptr;
  if (order_.size() <= scanned) {
    const auto found = std::ranges::find(order_, target, &TouchRect::node);
    return found == order_.end() ? nullptr : *found;
  }
  catchUp();
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = slotOf(target, mask); table_[slot].first; slot = (slot + 1) & mask) {
    if (table_[slot].first == target) return table_[slot].second->node() == target ? table_[slot].second : nullptr;
  }
  return nullptr;
}

void TouchAreas::catchUp() const {
  if (table_.empty() || 2 * order_.size() > table_.size()) return reindex();
  // In the order of the areas, so that an entry goes to the first area of its node.
  for (; indexed_ < order_.size(); ++indexed_) index(order_[indexed_]);
}

void TouchAreas::index(TouchRect* area) const {
  const Node* target = area->node();
  if (!target) return;
  const std::size_t mask = table_.size() - 1;
  std::size_t slot = slotOf(target, mask);
  while (table_[slot].first && table_[slot].first != target) slot = (slot + 1) & mask;
  auto& [node, first] = table_[slot];
  if (!node || first->node() != target) table_[slot] = {target, area};
}

void TouchAreas::reindex() const {
  table_.assign(std::bit_ceil(4 * order_.size()), {nullptr, nullptr});
  indexed_ = 0;
  catchUp();
}

void TouchAreas::forgetTable() {
  table_.clear();
  indexed_ = 0;
}
