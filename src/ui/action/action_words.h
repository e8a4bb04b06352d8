#pragma once

#include "ui/action/action_factory.h"

/// Makers for the words that mean the same in every grammar, whatever they are called there. `t` is in seconds.
namespace actionWord {

Action show(const ActionCall& call);
Action hide(const ActionCall& call);
Action flipX(const ActionCall& call);  ///< 0 or not 0
Action flipY(const ActionCall& call);

Action delay(const ActionCall& call);   ///< t
Action moveTo(const ActionCall& call);  ///< t,x,y or t,{x,y}
Action moveBy(const ActionCall& call);
Action rotateTo(const ActionCall& call);  ///< t,degrees
Action rotateBy(const ActionCall& call);
Action scaleTo(const ActionCall& call);  ///< t,factor or t,x,y
Action scaleBy(const ActionCall& call);
Action skewTo(const ActionCall& call);  ///< t,x,y
Action skewBy(const ActionCall& call);

Action fadeIn(const ActionCall& call);  ///< t
Action fadeOut(const ActionCall& call);
Action fadeTo(const ActionCall& call);  ///< t,opacity
Action blink(const ActionCall& call);   ///< t,times
Action tintTo(const ActionCall& call);  ///< t,red,green,blue
Action tintBy(const ActionCall& call);

Action playSound(const ActionCall& call);  ///< the effect's name

// For composite words. Empty members are left out, and nothing comes of nothing.
Action sequenceOf(std::vector<Action> members);
Action spawnOf(std::vector<Action> members);
Action repeatOf(Action body, int times);
Action foreverOf(Action body);

}  // namespace actionWord
