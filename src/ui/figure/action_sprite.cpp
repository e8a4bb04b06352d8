#include "ui/figure/action_sprite.h"

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "ui/action/action_text.h"
#include "ui/action/action_words.h"
#include "ui/action/followers.h"
#include "ui/figure/part_actions.h"
#include "ui/figure/preload.h"

using engine::Plist;

namespace {

/// Null for a clip part, which the editor writes and the game has never shown.
Owned<Sprite> readCreateMethod(const Plist& method) {
  const std::string& picture = method[layoutKey::imageFile].text();
  if (method[layoutKey::createMethod].integer() != 0 || picture.empty()) return nullptr;
  if (const engine::SpriteFrame* frame = Utility::getSpriteFrame(picture)) return Sprite::createWithFrame(*frame);

  const std::string path = Utility::findLocalizationFile(Utility::getImagePath(picture), folder::localization);
  if (!method.has(layoutKey::textureRect)) return Sprite::create(path);
  return Sprite::create(path, Utility::bracedRectForKey(layoutKey::textureRect, method));
}

}  // namespace

Owned<ActionSprite> ActionSprite::spriteWithActionFile(std::string_view file, bool loadResources) {
  if (loadResources) Utility::loadActRes(file);
  return spriteWithArg({.sFileName = std::string(file)});
}

Owned<ActionSprite> ActionSprite::spriteWithArg(const ActionSpriteArg& arg) { return make<ActionSprite>(arg); }

ActionSprite::ActionSprite(ActionSpriteArg arg)
    : arg_(std::move(arg)),
      file_(engine::cachedPlist(Utility::getActionPath(fileName()))),
      origin_(Utility::bracedPointForKey(layoutKey::origin, *file_)),
      maxTime_(Utility::floatForKey(layoutKey::maxtime, *file_)) {
  if (!loaded()) engine::reportMissing("action file", fileName());
  setTag(arg_.iTag);
  for (const Plist& entry : (*file_)[layoutKey::children].items()) readAActionSprite(entry);
}

void ActionSprite::readAActionSprite(const Plist& entry) {
  Owned<Sprite> sprite = readCreateMethod(entry[layoutKey::createMethod]);
  if (sprite) initSpritePro(*sprite, entry[layoutKey::initProperty]);
  parts_.push_back({addChild(std::move(sprite)), &entry});
}

void ActionSprite::initSpritePro(Sprite& sprite, const Plist& properties) const {
  sprite.setPosition(properties.has(layoutKey::pos) ? fromActionFile(properties[layoutKey::pos].point(), origin_)
                                                    : Point());
  sprite.setAnchor(properties.has(layoutKey::anchor) ? properties[layoutKey::anchor].point() : anchor::centre);
  if (properties.has(layoutKey::scaleX) || properties.has(layoutKey::scaleY)) {
    sprite.setScale(properties[layoutKey::scaleX].real(1), properties[layoutKey::scaleY].real(1));
  } else {
    sprite.setScale(properties[layoutKey::scale].real(1));
  }
  sprite.setRotation(static_cast<float>(properties[layoutKey::rotation].integer()));
  sprite.setFlipX(properties[layoutKey::flipX].boolean());
  sprite.setFlipY(properties[layoutKey::flipY].boolean());
  sprite.setVisible(properties[layoutKey::visible].boolean(!sprite.userData<Unpictured>()));
  sprite.setTag(properties[layoutKey::tag].integer(sprite.tag()));
  sprite.setZ(properties[layoutKey::z].integer());

  const bool keepsColors = userData<int>() && *userData<int>() == keepsPartColors;
  if (properties.has(layoutKey::opacity) || !keepsColors)
    sprite.setOpacity(Utility::toComponent(properties[layoutKey::opacity].real(255)));
  if (properties.has(layoutKey::color)) {
    sprite.setColor(Utility::bracedRgbForKey(layoutKey::color, properties));
  } else if (!keepsColors) {
    sprite.setColor(engine::color::white);
  }
  if (Utility::isSpriteGray(&sprite)) Utility::setSpriteGrayTexture(&sprite);  // a greyed figure stays so as it loops

  if (properties.has(layoutKey::followNode)) Utility::addFollowNode(&sprite, properties[layoutKey::followNode].text());
}

Action ActionSprite::getActionDataWithIndex(int index) const {
  const Part* part = findAt(parts_, index);
  return part ? readActionData(*part->entry) : Action();
}

Action ActionSprite::readActionData(const Plist& entry) const {
  std::vector<Action> steps;
  float timeLeft = maxTime_;
  for (const Plist& frame : entry[layoutKey::frames].items()) {
    steps.push_back(readAciontFrameData(frame));
    timeLeft -= frame[layoutKey::duringTime].real();
  }
  steps.push_back(act::delay(std::max(timeLeft, 0.f)));
  return act::sequence(std::move(steps));
}

Action ActionSprite::readAciontFrameData(const Plist& frame) const {
  std::vector<Action> together{act::delay(frame[layoutKey::duringTime].real())};
  for (const Plist& text : frame[layoutKey::actions].items())
    together.push_back(decodeActionFromString(text.text(), origin_));
  return actionWord::spawnOf(std::move(together));
}

void ActionSprite::playAni(PlayMode mode, int times, bool removeAtEnd) {
  if (mode == PlayMode::Stored) {
    mode = arg_.iPlayMode;
    times = arg_.iTimes;
    removeAtEnd = arg_.isRemoveAtEnd;
  }
  for (const Part& part : parts_) {
    if (part.sprite) playPart(part, mode, times);
  }
  if (mode == PlayMode::Loop) return;

  const float plays = mode == PlayMode::Times ? static_cast<float>(times) : 1;
  runAction(act::sequence(act::delay(plays * maxTime_ + arg_.fDelay),
                          act::call([=, this] { endPlay(mode == PlayMode::OnceThenHide, removeAtEnd); })));
}

void ActionSprite::playPart(const Part& part, PlayMode mode, int times) {
  part.sprite->stopAllActions();
  initData(part);

  Action animation = readActionData(*part.entry);
  const auto thenRewind = [&] { return act::sequence(animation, act::call(guard([this, part] { initData(part); }))); };
  if (mode == PlayMode::Loop) {
    part.sprite->runAction(act::forever(thenRewind()));
  } else if (mode == PlayMode::Times && times > 1) {
    part.sprite->runAction(act::sequence(act::repeat(thenRewind(), times - 1), animation));
  } else if (mode >= PlayMode::Once && mode <= PlayMode::Times) {
    part.sprite->runAction(std::move(animation));
  }
}

void ActionSprite::initData(const Part& part) const {
  initSpritePro(*part.sprite, (*part.entry)[layoutKey::initProperty]);
  if (Action own = Utility::runActionWithDirctData(*part.entry)) {
    part.sprite->stopAllActions();
    part.sprite->runAction(std::move(own));
  }
}

void ActionSprite::endPlay(bool hide, bool remove) {
  if (const auto callback = onEnd_) callback();  // a copy, since it may set the next one
  if (hide) setVisible(false);
  if (remove) removeFromParent();
}

void ActionSprite::playAniDelay(float seconds, PlayMode mode, bool hideUntilStart) {
  if (hideUntilStart) setVisible(false);
  runAction(act::sequence(act::delay(seconds), act::call([=, this] {
                            if (hideUntilStart) setVisible(true);
                            playAni(mode);
                          })));
}

void ActionSprite::stopAni() {
  stopAllActions();
  for (Node* child : children()) child->stopAllActions();
}

void ActionSprite::setPlayAniEndingCallFunC(const engine::Object& owner, std::function<void()> callback) {
  onEnd_ = callback ? owner.guard(std::move(callback)) : std::function<void()>();
}

void ActionSprite::setNextAction(std::string file, PlayMode mode, int times, int tag) {
  onEnd_ = [this, next = ActionSpriteArg{std::move(file), mode, times, tag}] { createNextAct(next); };
}

void ActionSprite::createNextAct(const ActionSpriteArg& next) {
  if (!parent() || next.sFileName.empty()) return;
  ActionSprite* successor = parent()->addChild(spriteWithActionFile(next.sFileName), z(), next.iTag);
  successor->setPosition(position());
  successor->playAni(next.iPlayMode, next.iTimes);
}
