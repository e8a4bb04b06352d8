/*
 * Builds actions from texts of the form "(word:arguments)". A text is cut into its word and
 * arguments, the word is looked up in two tables, and the function found there makes the action,
 * going back through the grammar for actions nested in the arguments. The division into two tables
 * also carries a rule, since the easing words refuse an inner action whose word is in the untimed
 * one. Some words use the clip cache, which is how one clip starts another.
 */
#include "battle/timeline/script_actions.h"

#include <cmath>

#include "battle/timeline/action_ani.h"
#include "core/checked.h"
#include "core/sounds.h"
#include "core/split.h"
#include "core/text.h"
#include "core/texture_effects.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/action/action_words.h"

namespace {

constexpr float musicVolume = 0.5f;

// The first colon divides, so colons of nested actions stay in the arguments. For
// "(moveTo:0.5,10,20)" the colon is at 7 and the size is 18, which leaves 18 - 7 - 2 = 9
// characters, "0.5,10,20". Without both brackets and a colon, the spelling is empty.
ActionSpelling spell(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (!text.starts_with('(') || !text.ends_with(')') || colon == text.npos) return {};
  return {std::string(text.substr(1, colon - 1)), std::string(text.substr(colon + 1, text.size() - colon - 2))};
}

// Lists

std::vector<Action> members(const ActionCall& call) {
  std::vector<Action> actions;
  for (const std::string& text : Utility::splitStringSpecial(call.text())) actions.push_back(call.nested(text));
  return actions;
}

Action repeat(const ActionCall& call) {
  const std::vector<std::string> parts = Utility::splitStringSpecial(call.text());
  // The first part is the action and the second is the count.
  return actionWord::repeatOf(call.nested(valueAt(parts, 0)), Utility::toInt(valueAt(parts, 1)));
}

// Words that take no time

Action runClip(const ActionCall& call) {
  if (call.text().empty()) return {};
  // The path is kept and the clip is looked up when the action runs. A clip can therefore name
  // itself: by then its reading is over and the cache holds it. A file that is still missing then
  // is passed over.
  return act::callWithNode([path = call.text()](Node& node) {
    if (const auto clip = EmhActionAniCache::sharedActionAniCache().addActionAniWithFile(path))
      clip->runAnimationBy(node);
  });
}

Action loadAndRunClip(const ActionCall& call) {
  // Reads the file while the text is being parsed, so the action finds it ready later. The result
  // is dropped because it may be null for a clip that is still being read; `runClip` asks again.
  EmhActionAniCache::sharedActionAniCache().addActionAniWithFile(call.text());
  return runClip(call);
}

Action showTexture(engine::TexturePtr texture) {
  if (!texture) return {};
  // The action holds the texture for as long as it exists, so the picture needs no loading when it
  // runs. Nodes other than sprites are left as they are.
  return act::callWithNode([texture](Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(engine::SpriteFrame::whole(texture));
  });
}

/// With an index this would name a frame of a stored animation, but clips have no such store.
Action frame(const ActionCall& call) {
  return call.count() == 1 && !call.text().empty() ? showTexture(engine::textureCache().load(call.text())) : Action();
}

Action recolouredFrame(const ActionCall& call) {
  constexpr int inverted = 0, grey = 1;
  const std::string file = call.argument(0);
  // The number of arguments picks the effect: a file with three colour components is tinted, and a
  // file with one number is inverted for 0 or grey for 1. Other forms give no action.
  if (call.count() == 4) {
    return showTexture(Utility::getColorTexture(file, {call.component(1), call.component(2), call.component(3)}));
  }
  if (call.count() == 2 && call.integer(1) == inverted) return showTexture(Utility::getOppositionTexture(file));
  if (call.count() == 2 && call.integer(1) == grey) return showTexture(Utility::getGrayTexture(file));
  return {};
}

Action playMusic(const ActionCall& call) {
  return act::call([name = call.text()] { Utility::playSoundBg(name, musicVolume, false); });
}

Action switchParticles(const ActionCall& call) {
  // Only "0" switches off; other texts, even an empty one, switch on.
  return act::callWithNode([on = call.text() != "0"](Node& node) {
    auto* particles = dynamic_cast<Particles*>(&node);
    if (!particles) return;
    on ? particles->restart() : particles->stop();
    particles->setVisible(on);
  });
}

// "sequence" and "spawn" stand here although their members may take time, so they can't be eased
// as a whole. "effectFrame" changes nothing and gives a delay of zero.
constexpr ActionWord untimedWords[] = {
    {"sequence", [](const ActionCall& call) { return actionWord::sequenceOf(members(call)); }},
    {"spawn", [](const ActionCall& call) { return actionWord::spawnOf(members(call)); }},
    {"show", actionWord::show},
    {"hide", actionWord::hide},
    {"place", [](const ActionCall& call) { return act::place(call.pair(0)); }},
    {"flipX", actionWord::flipX},
    {"flipY", actionWord::flipY},
    {"toggleVisibility", [](const ActionCall&) { return act::toggleVisibility(); }},
    {"script", loadAndRunClip},
    {"actSetPath", runClip},
    {"frame", frame},
    {"effectFrameWithFile", recolouredFrame},
    {"effectFrame", [](const ActionCall&) { return act::delay(0); }},
    {"playSound", actionWord::playSound},
    {"playBackSound", playMusic},
    {"particeSystemOnOff", switchParticles},
};

// Words with a duration, which alone can be eased

template <Action (*make)(float, Point)>
Action withPoint(const ActionCall& call) {
  // Argument 0 is the duration, so the point is read from arguments 1 and 2.
  return make(call.seconds(), call.pair(1));
}

template <Action (*make)(float, float, float)>
Action withTwoNumbers(const ActionCall& call) {
  return make(call.seconds(), call.real(1), call.real(2));
}

/// The end point is written before the two control points.
template <Action (*make)(float, Point, Point, Point)>
Action curve(const ActionCall& call) {
  // For 1, 90, 0, 30, 40, 60, 40 the curve takes one second and ends at (90, 0), with the control
  // points (30, 40) and (60, 40).
  return make(call.seconds(), call.pair(3), call.pair(5), call.pair(1));
}

template <Action (*make)(float, Point, float, int)>
Action jump(const ActionCall& call) {
  // Arguments 1 and 2 are the point, 3 is the height, read as a whole number, and 4 is the count
  // of jumps.
  return make(call.seconds(), call.pair(1), static_cast<float>(call.integer(3)), call.integer(4));
}

Action easable(const ActionCall& call, std::string_view text) {
  // Checked before the inner action is built, so a refused word has no side effects: a "script"
  // inside an easing does not load its file.
  if (findBy(untimedWords, &ActionWord::name, spell(text).word)) return {};
  Action inner = call.nested(text);
  // An endless action is in the timed table too, but an easing needs an end to measure its
  // progress against, so it is turned down here.
  return std::isfinite(inner.duration()) ? inner : Action();
}

template <Ease ease>
Action eased(const ActionCall& call) {
  Action inner = easable(call, call.text());
  return inner ? act::ease(ease, std::move(inner)) : Action();
}

/// "action;number", cut at the very first ";".
template <Action (*make)(Action, float)>
Action easedBy(const ActionCall& call) {
  const std::vector<std::string> parts = Utility::splitString(call.text(), ";");
  Action inner = easable(call, valueAt(parts, 0));
  return inner ? make(std::move(inner), Utility::toFloat(valueAt(parts, 1))) : Action();
}

// Gives the elastic easings the shape of an action and a number that `easedBy` expects; the number
// is the period.
template <Ease ease>
Action elastic(Action inner, float period) {
  return act::ease(ease, std::move(inner), period);
}

// As with the other table, the names must match the texts in the clip files exactly,
// "eseElasticIn" and "eseElasticOut" included.
constexpr ActionWord timedWords[] = {
    {"moveTo", withPoint<act::moveTo>},
    {"moveBy", withPoint<act::moveBy>},
    {"scaleTo", withTwoNumbers<act::scaleTo>},
    {"scaleBy", withTwoNumbers<act::scaleBy>},
    {"rotateTo", actionWord::rotateTo},
    {"rotateBy", actionWord::rotateBy},
    {"bezierBy", curve<act::bezierBy>},
    {"bezierTo", curve<act::bezierTo>},
    {"fadeIn", actionWord::fadeIn},
    {"fadeOut", actionWord::fadeOut},
    {"fadeTo", actionWord::fadeTo},
    {"tintBy", actionWord::tintBy},
    {"tintTo", actionWord::tintTo},
    {"skewBy", actionWord::skewBy},
    {"skewTo", actionWord::skewTo},
    {"jumpBy", jump<act::jumpBy>},
    {"jumpTo", jump<act::jumpTo>},
    {"delayTime", actionWord::delay},
    {"blink", actionWord::blink},
    {"progressFromTo", withTwoNumbers<act::progressFromTo>},
    {"progressTo", [](const ActionCall& call) { return act::progressTo(call.seconds(), call.real(1)); }},
    {"repeat", repeat},
    {"repeatForever", [](const ActionCall& call) { return actionWord::foreverOf(call.nested(call.text())); }},
    {"easeIn", easedBy<act::easeIn>},
    {"easeOut", easedBy<act::easeOut>},
    {"easeInOut", easedBy<act::easeInOut>},
    {"easeExponentialIn", eased<Ease::exponentialIn>},
    {"easeExponentialOut", eased<Ease::exponentialOut>},
    {"easeExponentialInOut", eased<Ease::exponentialInOut>},
    {"easeSineIn", eased<Ease::sineIn>},
    {"easeSineOut", eased<Ease::sineOut>},
    {"easeSineInOut", eased<Ease::sineInOut>},
    {"eseElasticIn", easedBy<elastic<Ease::elasticIn>>},
    {"eseElasticOut", easedBy<elastic<Ease::elasticOut>>},
    {"easeBounceIn", eased<Ease::bounceIn>},
    {"easeBounceOut", eased<Ease::bounceOut>},
    {"easeBounceInOut", eased<Ease::bounceInOut>},
};

constexpr ActionGrammar untimedGrammar{spell, untimedWords};
// The timed words come first, with the untimed grammar linked behind them, so a text may use words
// of both tables.
constexpr ActionGrammar scriptGrammar{spell, timedWords, &untimedGrammar};

}  // namespace

Action creatAction(std::string_view text) { return buildAction(scriptGrammar, text); }
