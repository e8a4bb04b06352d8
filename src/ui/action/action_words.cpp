/*
 * Makers that several grammars can share: each reads its arguments from an ActionCall and passes
 * them to the engine's action of that kind. In those that take time, the duration comes first. The
 * composing functions at the end take finished actions instead of a call, so each grammar can find
 * the members in its own way, and they pass emptiness on rather than wrap it.
 */
#include "ui/action/action_words.h"

#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"

namespace actionWord {
namespace {

// Accepts both spellings of a point. "0.5,100,20" has three arguments and is read as a pair;
// "0.5,{100,20}" has two, since commas inside braces do not cut.
Point target(const ActionCall& call) { return call.count() >= 3 ? call.pair(1) : call.bracedPoint(1); }

// A single factor serves both axes: "0.3,2" scales by 2 and 2, "0.3,2,1" by 2 and 1.
Point factors(const ActionCall& call) { return call.count() == 2 ? Point{call.real(1), call.real(1)} : call.pair(1); }

/// One member alone plays as itself, so it is not wrapped: a figure's key frame that only waits is a delay.
Action compose(std::vector<Action> members, Action (*combine)(std::vector<Action>)) {
  // Empty members go first, so that the count below sees only real ones: of three members with two
  // empty, the third plays alone. If none is left the result is empty too, and an enclosing
  // composition drops it in turn.
  std::erase_if(members, [](const Action& member) { return !member; });
  if (members.size() == 1) return std::move(members.front());
  return members.empty() ? Action() : combine(std::move(members));
}

}  // namespace

Action show(const ActionCall&) { return act::show(); }
Action hide(const ActionCall&) { return act::hide(); }
Action flipX(const ActionCall& call) { return act::flipX(call.integer(0) != 0); }
Action flipY(const ActionCall& call) { return act::flipY(call.integer(0) != 0); }

Action delay(const ActionCall& call) { return act::delay(call.seconds()); }
Action moveTo(const ActionCall& call) { return act::moveTo(call.seconds(), target(call)); }
Action moveBy(const ActionCall& call) { return act::moveBy(call.seconds(), target(call)); }
Action rotateTo(const ActionCall& call) { return act::rotateTo(call.seconds(), call.real(1)); }
Action rotateBy(const ActionCall& call) { return act::rotateBy(call.seconds(), call.real(1)); }
Action scaleTo(const ActionCall& call) { return act::scaleTo(call.seconds(), factors(call).x, factors(call).y); }
Action scaleBy(const ActionCall& call) { return act::scaleBy(call.seconds(), factors(call).x, factors(call).y); }
Action skewTo(const ActionCall& call) { return act::skewTo(call.seconds(), call.pair(1)); }
Action skewBy(const ActionCall& call) { return act::skewBy(call.seconds(), call.pair(1)); }

Action fadeIn(const ActionCall& call) { return act::fadeIn(call.seconds()); }
Action fadeOut(const ActionCall& call) { return act::fadeOut(call.seconds()); }
Action fadeTo(const ActionCall& call) { return act::fadeTo(call.seconds(), call.component(1)); }
Action blink(const ActionCall& call) { return act::blink(call.seconds(), call.integer(1)); }

Action tintTo(const ActionCall& call) {
  return act::tintTo(call.seconds(), {call.component(1), call.component(2), call.component(3)});
}

Action tintBy(const ActionCall& call) {
  // Signed, unlike the components of tintTo, so that -50 can lower a colour.
  const auto amount = [&](std::size_t index) { return static_cast<std::int16_t>(call.integer(index)); };
  return act::tintBy(call.seconds(), amount(1), amount(2), amount(3));
}

Action playSound(const ActionCall& call) {
  // The name is copied into the closure, because the sound plays after the call is gone.
  return act::call([name = call.text()] { Utility::playSoundEffect(name); });
}

Action sequenceOf(std::vector<Action> members) { return compose(std::move(members), act::sequence); }
Action spawnOf(std::vector<Action> members) { return compose(std::move(members), act::spawn); }
// A missing count reads as 0 and is passed on as it is; only an empty body is caught here.
Action repeatOf(Action body, int times) { return body ? act::repeat(std::move(body), times) : Action(); }
Action foreverOf(Action body) { return body ? act::forever(std::move(body)) : Action(); }

}  // namespace actionWord
