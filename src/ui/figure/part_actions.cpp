/*
 * Turns one action text of an action file into an action for the part it belongs to. A table leads
 * from each word to a maker, which reads the arguments at once and returns an action that does the
 * work later, on the part it runs on. The background effects climb a number of parents from that
 * part to find the node they change, so they depend on how deep the part sits in the tree.
 */
#include "ui/figure/part_actions.h"

#include "core/constants/layout_words.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/render/frame_cache.h"
#include "ui/action/action_call_fun.h"
#include "ui/action/action_text.h"
#include "ui/action/action_words.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"

namespace {

/// From a fighter's part up to the battle's root.
constexpr int levelsToBackground = 5;
constexpr Color4 dimming{0, 0, 0, 128};
constexpr int dimmingZ = 1;
constexpr int dimmingTag = 123456;

enum class Flash { Inverted = 0, White = 1 };

struct OppositionArg {
  float fTime;
  int iLevels;
  Flash iMode;
};

Node* ancestor(Node& node, int levels) {
  // No levels to climb gives the node itself, and a tree that ends too soon gives null.
  Node* above = &node;
  for (; above && levels > 0; --levels) above = above->parent();
  return above;
}

void changeImage(Node& part, const std::string& name) {
  const auto* figure = dynamic_cast<ActionSprite*>(part.parent());
  // A head picture follows the coat the figure wears: with coat 12, "npc-3-head.png" in the file
  // shows "npc-12-head.png". Only a part directly under an `ActionSprite` is treated so. A name
  // with no frame in the cache leaves the part's picture as it was.
  const bool dressed = figure && figure->coatId() != noLook;
  const auto* frame =
      engine::frameCache().find(dressed ? Utility::getNewImageNameWithChoatId(name, figure->coatId()) : name);
  if (auto* sprite = dynamic_cast<Sprite*>(&part); sprite && frame) sprite->setFrame(*frame);
}

void fadeOutBackGround(Node& part, float seconds) {
  Node* background = ancestor(part, levelsToBackground);
  auto* dim = Utility::addColorLayer(background, dimming, Utility::getScreenRect(), dimmingZ, dimmingTag);
  // A time of 0 or less leaves the layer up, with no action here to take it away.
  if (!dim || seconds <= 0) return;
  dim->setPosition(background->toLocal({}));
  dim->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

void oppositionBackGround(Node& part, OppositionArg flash) {
  Node* node = ancestor(part, flash.iLevels);
  if (!node) return;
  // A scene that can invert itself does so only while its marker child is there, and then the mode
  // plays no part. Otherwise the node is treated like any other.
  if (auto* battle = dynamic_cast<InvertibleBackground*>(node); battle && node->childByTag(battle->markerTag)) {
    battle->battleBgOpposition(flash.fTime);
    return;
  }
  if (flash.iMode == Flash::Inverted) ActionCallFun::oppositionTextureCallFun2(*node);
  if (flash.iMode == Flash::White) Utility::setSpriteChildrenColorTexture(node, engine::color::white, false);
  // A timer, not an action: the figure's next move stops its actions, and the flash must still end.
  node->after("flash", flash.fTime, [node] { ActionCallFun::normalTextureCallFun2(*node); });
}

/// An action that calls `step` with the part and `argument`.
template <class Step, class Argument>
Action onPart(Step step, Argument argument) {
  // `std::invoke` lets the step be a free function or a member such as `&Node::setZ`, which then
  // takes the part as its object.
  return act::callWithNode([step, argument](Node& part) { std::invoke(step, part, argument); });
}

/// An action that calls `step` with the arguments as they were written.
template <void (*step)(std::string_view)>
Action withText(const ActionCall& call) {
  return act::call([text = call.text()] { step(text); });
}

// Two plain numbers are in the file's own space; a braced point is already in the figure's.
Action moveTo(const ActionCall& call) {
  if (call.count() < 3) return actionWord::moveTo(call);
  // With an origin of {100, 200}, the numbers 130 and 150 become {30, 50}.
  return act::moveTo(call.seconds(), fromActionFile(call.pair(1), call.context().origin));
}

Action moveBy(const ActionCall& call) {
  // A shift has no origin, so only its y changes sign: 10 and 5 become {10, -5}.
  return call.count() < 3 ? actionWord::moveBy(call) : act::moveBy(call.seconds(), fromActionFile(call.pair(1)));
}

Action opposition(const ActionCall& call) {
  return onPart(oppositionBackGround, OppositionArg{call.seconds(), call.integer(1), Flash{call.integer(2)}});
}

constexpr ActionWord words[] = {
    {actionName::moveTo, moveTo},
    {actionName::moveBy, moveBy},
    {actionName::changeZ, [](const ActionCall& call) { return onPart(&Node::setZ, call.integer(0)); }},
    {actionName::flipX, actionWord::flipX},
    {actionName::flipY, actionWord::flipY},
    {actionName::changeImage, [](const ActionCall& call) { return onPart(changeImage, call.text()); }},
    {actionName::fadeOutBg, [](const ActionCall& call) { return onPart(fadeOutBackGround, call.seconds()); }},
    {actionName::shakeScreen, withText<ActionCallFun::shakeScreenCallFun>},
    {actionName::blinkScreen, withText<ActionCallFun::blinkScreenCaffFun>},
    {actionName::playSound, actionWord::playSound},
    {actionName::oppositionBg, opposition},
};

}  // namespace

Action decodeActionFromString(std::string_view text, Point origin) {
  // The origin travels in the context, from which `moveTo` reads it.
  return buildAction({nodeActionGrammar.spell, words, &nodeActionGrammar}, text, {.origin = origin});
}
