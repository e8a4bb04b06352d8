/*
 * Defines the grammar of `Word(arguments)` texts and reads such texts from plist entries.
 * createActions names the entry's items by position, and words such as sequence and repeat refer
 * to them by those names, so a text has to be built together with its list. A lookup takes the
 * text of the named item, and decodeStringToAction passes it to buildAction, which calls the
 * makers in the table here.
 */
#include "ui/action/action_text.h"

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/text.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"
#include "ui/action/action_call_fun.h"
#include "ui/action/action_words.h"
#include "ui/action/animations.h"

namespace {

// "MoveBy(0.5,100,0)" gives the word "MoveBy" and the arguments "0.5,100,0".
ActionSpelling spell(std::string_view text) {
  return {Utility::getSubStr_endStr(text, "("), Utility::getSubStr(text, "(", ")")};
}

// Keeps the order of the names and builds an item anew each time it is named. An unknown name adds
// an empty action, which the composing words drop.
std::vector<Action> namedItems(const ActionCall& call) {
  std::vector<Action> items;
  for (const std::string& name : call.arguments()) items.push_back(call.item(name));
  return items;
}

Action firstItem(const ActionCall& call) { return call.item(call.argument(0)); }

// The whole argument text is the animation's name, so it is not taken apart at commas. A name
// without frames makes an empty action.
Action animation(const ActionCall& call) {
  const engine::AnimationPtr frames = Utility::createAniWithName(call.text());
  return frames ? act::animate(frames) : Action();
}

// The call only starts the fade and ends at once, so a delay of the same length holds back what
// follows: after a fade of 0.5 seconds, the next step of a sequence starts 0.5 seconds later. The
// values are copied because the call is gone when the action runs.
Action fadeToAll(const ActionCall& call) {
  const FadeToArg fade{call.seconds(), call.real(1)};
  return act::sequence(act::callWithNode([fade](Node& node) { ActionCallFun::fadeToCallFun(node, fade); }),
                       act::delay(fade.fTime));
}

// "RemoveSelf" is written in some files, and has always made nothing.
constexpr ActionWord words[] = {
    {actionName::sequence, [](const ActionCall& call) { return actionWord::sequenceOf(namedItems(call)); }},
    {actionName::spawn, [](const ActionCall& call) { return actionWord::spawnOf(namedItems(call)); }},
    {actionName::repeat, [](const ActionCall& call) { return actionWord::repeatOf(firstItem(call), call.integer(1)); }},
    {actionName::repeatForever, [](const ActionCall& call) { return actionWord::foreverOf(firstItem(call)); }},
    {actionName::reverse, [](const ActionCall& call) { return firstItem(call).reversed(); }},
    {actionName::animation, animation},
    {actionName::hide, actionWord::hide},
    {actionName::show, actionWord::show},
    {actionName::place, [](const ActionCall& call) { return act::place(call.bracedPoint(0)); }},
    {actionName::delay, actionWord::delay},
    {actionName::moveTo, actionWord::moveTo},
    {actionName::moveBy, actionWord::moveBy},
    {actionName::rotateTo, actionWord::rotateTo},
    {actionName::rotateBy, actionWord::rotateBy},
    {actionName::scaleTo, actionWord::scaleTo},
    {actionName::scaleBy, actionWord::scaleBy},
    {actionName::skewTo, actionWord::skewTo},
    {actionName::skewBy, actionWord::skewBy},
    {actionName::fadeIn, actionWord::fadeIn},
    {actionName::fadeOut, actionWord::fadeOut},
    {actionName::fadeTo, actionWord::fadeTo},
    {actionName::blink, actionWord::blink},
    {actionName::tintTo, actionWord::tintTo},
    {actionName::tintBy, actionWord::tintBy},
    {actionName::actOver, [](const ActionCall&) { return act::call(ActionCallFun::actionOver); }},
    {actionName::fadeToAll, fadeToAll},
    {actionName::parStart, [](const ActionCall&) { return act::callWithNode(ActionCallFun::startParCallFun); }},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not.
constexpr ActionGrammar nodeActionGrammar{spell, words};

namespace Utility {

ActionList createActions(const engine::Plist& node) {
  ActionList items;
  for (const engine::Plist& item : node[layoutKey::actions].items()) {
    // The name is made before the item is added, so numbering starts at "Item 0". An item whose
    // text is no action still takes its number, which keeps the references to later items right.
    items.push_back({fmt::format("Item {}", items.size()), spell(item.text()).word, item.text()});
  }
  return items;
}

std::string getSActionWithName(std::string_view name, const ActionList& items) {
  const ActionData* item = findBy(items, &ActionData::name, name);
  return item ? item->text : std::string();
}

Action decodeStringToAction(std::string_view text, const ActionList& items) {
  return buildAction(nodeActionGrammar, text, {.items = items});
}

// The whole list is built, not just the named item, because that item may refer to the others.
Action runActionWithDirctData(const engine::Plist& node) {
  if (!node.has("runAction")) return {};
  const ActionList items = createActions(node);
  return decodeStringToAction(getSActionWithName(node["runAction"].text(), items), items);
}

void setAction(Node& node, std::string_view name, const ActionList& items) {
  // An unknown name gives an empty text and so an empty action, which is never run.
  if (Action action = decodeStringToAction(getSActionWithName(name, items), items)) node.runAction(std::move(action));
}

}  // namespace Utility
