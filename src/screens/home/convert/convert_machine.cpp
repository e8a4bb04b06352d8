/*
 * Plays the show of one conversion on nodes of the screen's layout, and stands a coat or pet
 * figure in the machine. `bind` has to come first, because the figure, the effects and the
 * timeline are all reached through `screen_`. One tagged action on the screen times the whole
 * show, while the four machine parts run short actions of their own under the same tag. The
 * looping effects are kept in `effects_`, so that either the end of the show or `stop` can take
 * them away.
 */
#include "screens/home/convert/convert_machine.h"

#include <utility>

#include "client/items/item.h"
#include "core/resource_paths.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/render/frame_cache.h"
#include "ui/figure/figures.h"

namespace {

constexpr int showTag = 1;
constexpr Point figureLift{0, 15};
constexpr float machineHeight = 260;

}  // namespace

void ConvertMachine::bind(UILayer& screen) {
  screen_ = &screen;
  for (const auto sheet : {"ani_images/13mabi.plist", "ani_images/04yanwu.plist"}) {
    engine::frameCache().addSheet(Utility::getImagePath(sheet));
  }
}

void ConvertMachine::showItem(const ItemRef& item) {
  const Node* stand = screen_->node("convert_coat_bg");
  const FigurePlace place{.at = anchor::bottomLeft, .offset = stand->position() + figureLift, .scale = 0.9f, .z = 1};
  if (const auto pet = itemAs<EmhPet>(item)) {
    const PetFigure figure{.petId = Utility::getPetId(pet->iItemId), .petType = pet->iWeapon, .shadow = false};
    showFigure(stand->parent(), figure, place);
  } else {
    const auto coat = itemAs<EmhCoat>(item);
    showFigure(stand->parent(), CoatFigure{.coatId = coat ? coat->iCoatId : noLook, .shadow = false}, place);
  }
}

void ConvertMachine::ani_startConvert(std::function<void()> reveal, std::function<void()> done) {
  // The parts vanish after 0.2 s, at the moment when the timeline below sets off the flashes.
  runOnParts(act::sequence(act::delay(0.2f), act::hide()));
  effects_ = {addEffect("ui-zhuanhuan-2.act", PlayMode::Loop, 0), addEffect("ui-zhuanhuan-3.act", PlayMode::Loop, 10),
              addEffect("ui-zhuanhuan-dian.act", PlayMode::Loop, 2)};

  const Action flash = act::call([this] { addFlashes(); });
  const Action windDown = act::call([this] { runOnParts(act::sequence(act::delay(0.1f), act::show())); });
  const Action rest = act::call([this] { removeEffects(); });
  // Counted from the start, the flashes come at 0.2 s and `reveal` at 1.4 s; the parts reappear at
  // 1.5 s, and at 1.6 s the looping effects go. `done` is last, so it finds `effects_` empty
  // already.
  screen_->runAction(act::sequence(act::delay(0.2f), flash, act::delay(1.2f), act::call(std::move(reveal)), windDown,
                                   act::delay(0.2f), rest, act::call(std::move(done))),
                     showTag);
}

void ConvertMachine::stop() {
  screen_->stopAction(showTag);
  removeEffects();
  runOnParts(act::show());
}

ActionSprite* ConvertMachine::addEffect(std::string_view file, PlayMode mode, int z) {
  const Node* base = screen_->node("convert_bottom");
  ActionSprite* effect = base->parent()->addChild(ActionSprite::spriteWithActionFile(file), z);
  effect->setPosition(base->position());
  effect->playAni(mode);
  return effect;
}

/// One from the floor, and its mirror image from the ceiling. They remove themselves.
void ConvertMachine::addFlashes() {
  constexpr int flashZ = 4;
  addEffect("ui-zhuanhuan.act", PlayMode::Stored, flashZ);
  ActionSprite* upper = addEffect("ui-zhuanhuan.act", PlayMode::Stored, flashZ);
  upper->setY(upper->y() + machineHeight);
  upper->setScaleY(-1);
}

void ConvertMachine::runOnParts(const Action& action) {
  for (const auto name : {"convert_machine1", "convert_machine2", "convert_machine3", "convert_machine4"}) {
    Node* part = screen_->node(name);
    // A delayed hide or show that is still pending would otherwise act after the new action.
    part->stopAction(showTag);
    part->runAction(action, showTag);
  }
}

void ConvertMachine::removeEffects() {
  // The member is emptied before the loop, so a second call finds nothing to remove. A handle is
  // tested because its node may have gone with its parent.
  for (const Handle<Node>& effect : std::exchange(effects_, {})) {
    if (effect) effect->removeFromParent();
  }
}
