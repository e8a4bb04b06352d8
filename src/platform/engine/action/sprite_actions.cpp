/*
 * Builds actions for a sprite's frames and mirroring and for a progress bar's percentage out of
 * `tween` and `instant`. Copies of an action share its functions, so what a round must remember,
 * such as the frame shown last, lives in the tween's state. The node's type is tested when the
 * action runs.
 */
#include "platform/engine/action/sprite_actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/action/tween.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/drawable/sprite.h"

namespace engine::act {
namespace {

// The reverse sets the opposite value, whatever the sprite had before.
Action flip(void (Sprite::*set)(bool), bool flipped) {
  return instant(
      [=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) (sprite->*set)(flipped);
      },
      [=] { return flip(set, !flipped); });
}

auto percentageTowards(float goal) {
  return [goal](Node& node, float start, float progress) {
    if (auto* bar = dynamic_cast<Progress*>(&node)) bar->setPercentage(std::lerp(start, goal, progress));
  };
}

}  // namespace

Action animate(AnimationPtr animation) {
  if (!animation || animation->frames.empty()) return {};
  // A round starts with no frame shown, so its first seek sets one even when that is frame 0.
  const auto nothingShown = [](Node&) { return std::optional<std::size_t>(); };
  const auto showFrame = [animation](Node& node, std::optional<std::size_t>& shown, float progress) {
    // A frame whose time has come must not be missed by a rounding error.
    constexpr float slack = 1e-4f;
    const auto count = static_cast<float>(animation->frames.size());
    // With 4 frames, progress 0.5 gives 2.0001 and so frame 2; progress 1 gives 4.0001, which the
    // clamp holds to 3, the last index.
    const auto due = static_cast<std::size_t>(std::clamp(progress * count + slack, 0.f, count - 1));
    if (shown == due) return;
    shown = due;
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(animation->frames[due]);
  };
  return tween(animation->duration(), nothingShown, showFrame, [animation] {
    Animation backwards = *animation;
    std::ranges::reverse(backwards.frames);
    return animate(std::make_shared<const Animation>(std::move(backwards)));
  });
}

Action flipX(bool flipped) { return flip(&Sprite::setFlipX, flipped); }
Action flipY(bool flipped) { return flip(&Sprite::setFlipY, flipped); }

Action progressTo(float seconds, float percentage) {
  const auto start = [](Node& node) {
    const auto* bar = dynamic_cast<Progress*>(&node);
    return bar && bar->percentage() < 100 ? bar->percentage() : 0.f;
  };
  // No reverse is passed, so the reversed action runs to `percentage` as well.
  return tween(seconds, start, percentageTowards(percentage));
}

Action progressFromTo(float seconds, float from, float to) {
  return tween(
      seconds, [from](Node&) { return from; }, percentageTowards(to),
      [=] { return progressFromTo(seconds, to, from); });
}

}  // namespace engine::act
