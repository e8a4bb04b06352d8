#pragma once

#include "client/battle/battle.h"
#include "core/callback.h"
#include "core/engine_names.h"
#include "ui/router/ids.h"

struct BattleResult {
  BattleInfo battle;
  BattleHero loser;
  SceneId origin = SceneId::None;
  bool offersNext = false;

  Callback onReplay;
  Callback onNext;
  Callback onClose;
};

class PreloadList;

/// What the panel draws at the end of that fight, for the fight's loader to read ahead: its layout, the horns, and the
/// rewards' icons and cells.
void preloadResultPanel(PreloadList& list, const BattleInfo& battle, SceneId origin);

/// Dims the screen and pops up the outcome, the rewards and the ways on. Touches beside its buttons go through. Answers
/// the dimming layer, which holds it all.
Node* showResultPanel(Node& screen, int z, BattleResult result);
