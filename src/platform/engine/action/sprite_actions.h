#pragma once

#include "platform/engine/action/action.h"
#include "platform/engine/render/animation.h"

/// Actions for a `Sprite` or a `Progress`. On any other node they only take their time.
namespace engine::act {

/// Shows the frames once, and stays on the last. Null takes no time.
Action animate(AnimationPtr animation);

Action flipX(bool flipped);
Action flipY(bool flipped);

/// From the present percentage. A full one starts again from 0, so that the action can be repeated.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine::act
