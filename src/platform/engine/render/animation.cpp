/*
 * Keeps animations by name as shared read-only objects, so a pointer that a caller holds outlives
 * the replacement or clearing of its entry.
 */
#include "platform/engine/render/animation.h"

#include <utility>

#include "platform/engine/base/service.h"

namespace engine {

AnimationPtr AnimationCache::add(std::string_view name, Animation animation) {
  return animations_[std::string(name)] = std::make_shared<const Animation>(std::move(animation));
}

AnimationPtr AnimationCache::find(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second;
}

AnimationCache& animationCache() { return service<AnimationCache>(); }

}  // namespace engine
