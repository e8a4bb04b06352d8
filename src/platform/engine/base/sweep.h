#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Removes the entries that are over, keeping the order of the rest. They are destroyed only once the list is whole
/// again, because what their call-backs captured may well use the list while it goes.
template <class Entry, class IsOver>
void sweep(std::vector<std::unique_ptr<Entry>>& entries, IsOver isOver) {
  std::vector<std::unique_ptr<Entry>> over;
  for (auto& entry : entries) {
    if (isOver(*entry)) over.push_back(std::move(entry));
  }
  if (!over.empty()) std::erase(entries, nullptr);
}

}  // namespace engine
