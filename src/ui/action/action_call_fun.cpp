/*
 * Holds the steps that scripted actions call while they run: some set a shared mark, others hand a
 * node or an argument text to an effect helper. The marks live in one service object reached
 * through actionFlags, so a step and whoever waits on it see the same values.
 */
#include "ui/action/action_call_fun.h"

#include "core/dictionary.h"
#include "core/lists.h"
#include "core/screen.h"
#include "core/split.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/particles.h"

ActionFlags& actionFlags() { return engine::service<ActionFlags>(); }

namespace ActionCallFun {

void actionOver() { actionFlags().isActionOver = true; }

void btnActOver() { actionFlags().isButtonActing = false; }

void startParCallFun(Node& node) {
  // The cast gives null for any other kind of node, which is then left alone.
  if (auto* particles = dynamic_cast<Particles*>(&node)) particles->restart();
}

void fadeToCallFun(Node& node, FadeToArg fade) {
  Utility::setSpriteChildrenFadeTo(&node, fade.fTime, fade.fOpacity, true);
}

void blinkScreenCaffFun(std::string_view arguments) { Utility::blinkScreen(Utility::rgbaFromString(arguments)); }

void shakeScreenCallFun(std::string_view arguments) {
  const std::vector<int> numbers = Utility::transToIntVector(Utility::splitString(arguments, ","));
  // "1,10,5" shakes in direction 1 with amplitude 10, 5 times; further numbers are ignored.
  if (numbers.size() >= 3) Utility::shakeScreen(ShakeDirection{numbers[0]}, numbers[1], numbers[2]);
}

void oppositionTextureCallFun(Node& node) { Utility::setSpriteChildrenOppositionTexture(&node, true); }

void oppositionTextureCallFun2(Node& node) { Utility::setSpriteChildrenOppositionTexture(&node, false); }

void normalTextureCallFun(Node& node) { Utility::setSpriteChildrenNormalTexture(&node, true); }

void normalTextureCallFun2(Node& node) { Utility::setSpriteChildrenNormalTexture(&node, false); }

}  // namespace ActionCallFun
