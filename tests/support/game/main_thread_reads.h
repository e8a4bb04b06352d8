#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture_cache.h"

/// The picture files that the main thread reads from its making on, where no decoder thread read them ahead.
class MainThreadReads {
 public:
  MainThreadReads()
      : before_((engine::textureCache().keepNamesReadInPlace(), engine::textureCache().filesReadInPlace())) {}

  std::size_t count() const { return engine::textureCache().filesReadInPlace() - before_; }
  /// Their names, for a failure's message.
  std::string names() const {
    const auto& all = engine::textureCache().namesReadInPlace();
    return fmt::format("{}", fmt::join(std::span(all).last(std::min(count(), all.size())), ", "));
  }

 private:
  std::size_t before_;
};

/// Whether every picture that the node and those under it show has its pixels in, so that it is drawn whole.
inline bool showsWhole(const engine::Node& node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite && sprite->texture() && sprite->texture()->awaitsDecoding()) return false;
  return std::ranges::all_of(node.children(), [](const engine::Node* child) { return showsWhole(*child); });
}
