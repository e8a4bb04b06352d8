#pragma once

#include "client/battle/battle_hero.h"
#include "core/engine_names.h"

class PreloadList;

/// What a coat from the range of transformations is called.
enum class CoatNaming {
  /// Like any other coat. Monsters share that range.
  Plain,
  Transformation,
  /// After its wearer.
  Wearer,
};

/// Whether the coat has evolved far enough for skills of its own.
inline bool hasCoatSkills(const BattleHero& hero) { return hero.iCoatEvoLevel > 5; }

/// A fighter's coat, pet, values and skills, in a column that hangs from its upper left corner.
Owned<Node> createAttContent(const BattleHero& hero, int width, CoatNaming naming);
/// Its frames and marks, for the fight's loader; the skills' icons come as the icons' builders bring them.
void preloadAttContent(PreloadList& list);
