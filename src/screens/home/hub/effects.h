#pragma once

#include <string_view>

#include "ui/figure/action_sprite.h"

/// Where an animation plays on its holder.
struct EffectPlace {
  /// Fractions of the holder's size.
  Point at = anchor::centre;
  Point offset;
  int z = 0;
  int tag = Node::noTag;
};

/// Adds an animation that is not playing yet. It keeps whatever tint the night gives it.
ActionSprite* addEffect(Node& holder, std::string_view actionFile, const EffectPlace& place = {});
/// Adds one that loops. Null without a holder.
ActionSprite* addLoop(Node* holder, std::string_view actionFile, const EffectPlace& place = {});
