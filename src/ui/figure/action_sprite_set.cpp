/*
 * Plays a queue of action sprites as one figure: when the current member's animation ends, its
 * callback makes the next from the waiting list, in the same place and with the same tag, and
 * starts it. The look is kept after it is set, so that members made later are dressed in it too.
 */
#include "ui/figure/action_sprite_set.h"

#include "ui/script/node_properties.h"

Owned<ActionSpriteSet> ActionSpriteSet::actionSpriteSetWithArg(const ActionSpriteArg& arg, const engine::Plist& entry) {
  auto set = make<ActionSpriteSet>();
  set->startMember({arg, entry}, {}, 0);
  return set;
}

void ActionSpriteSet::addActionSprite(ActionSpriteArg arg, engine::Plist entry) {
  waiting_.push_back({std::move(arg), std::move(entry)});
}

void ActionSpriteSet::setCoat(const FigureLook& look) {
  look_ = look;
  if (current_) dress(*current_);
}

void ActionSpriteSet::playAni() {
  if (current_) current_->playAni(PlayMode::Stored);
}

void ActionSpriteSet::startMember(const Member& member, Point position, int tag) {
  ActionSprite* sprite = addChild(ActionSprite::spriteWithArg(member.arg), 0, tag);
  dress(*sprite);
  sprite->setPosition(position);
  Utility::setSpriteDatInfo(*sprite, member.entry);
  sprite->setPlayAniEndingCallFunC(*this, [this] { playActionSpriteEnd(); });
  current_ = sprite;
}

void ActionSpriteSet::dress(ActionSprite& sprite) const {
  if (look_.iCoatType != noLook) {
    sprite.changeCoat(look_.iCoatId, false, look_.iCoatLevel, look_.isCoatEvo);
    sprite.changeWeapon(look_.iCoatType, look_.iCoatId, look_.iWeaponId);
  }
  if (look_.iPetId != noLook) sprite.changePet(look_.iPetId, false);
}

void ActionSpriteSet::playActionSpriteEnd() {
  if (waiting_.empty() || !current_) return;
  const Member next = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  // The handle still names the member that has just ended, whose place and tag are read before
  // `startMember` points it at the new sprite.
  startMember(next, current_->position(), current_->tag());
  playAni();
}
