#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite_frame.h"

namespace engine {

/// Frames that a sprite shows one after another; `act::animate` plays them.
struct Animation {
  std::vector<SpriteFrame> frames;
  float secondsPerFrame = 0;

  float duration() const { return secondsPerFrame * static_cast<float>(frames.size()); }
};
using AnimationPtr = std::shared_ptr<const Animation>;

class AnimationCache {
 public:
  /// Replaces an animation of the same name.
  AnimationPtr add(std::string_view name, Animation animation);
  /// Null when there is none; reports nothing.
  AnimationPtr find(std::string_view name) const;
  /// Animations that are playing carry on.
  void clear() { animations_.clear(); }

 private:
  std::map<std::string, AnimationPtr, std::less<>> animations_;
};

AnimationCache& animationCache();

}  // namespace engine
