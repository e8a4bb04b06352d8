/*
 * Places action-file animations on a holder, at rest or looping.
 */
#include "screens/home/hub/effects.h"

ActionSprite* addEffect(Node& holder, std::string_view actionFile, const EffectPlace& place) {
  ActionSprite* effect = holder.addChild(ActionSprite::spriteWithActionFile(actionFile), place.z, place.tag);
  // On a holder of 200 by 100, {0.5, 1} with an offset of {10, 0} gives (110, 100).
  effect->setPosition(holder.size().at(place.at) + place.offset);
  effect->setUserData(ActionSprite::keepsPartColors);
  return effect;
}

ActionSprite* addLoop(Node* holder, std::string_view actionFile, const EffectPlace& place) {
  if (!holder) return nullptr;
  ActionSprite* effect = addEffect(*holder, actionFile, place);
  effect->playAni(PlayMode::Loop);
  return effect;
}
