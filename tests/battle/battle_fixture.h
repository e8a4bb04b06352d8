#pragma once

#include <string>
#include <string_view>

#include "battle/battle_layer.h"
#include "client/battle/battle.h"
#include "tests/support/game/game.h"

/// The veteran about to watch a fight. The scenes that a battle returns to are empty ones that note their id and
/// argument.
class Battle : public SignedIn {
 protected:
  Battle();

  static BattleInfo& stored() { return model().battle.battleInfo; }
  /// Makes a fragment of the answer files the model's last fight, with the sample rewards.
  void store(std::string_view fragment);
  /// Opens the stored fight, and waits until it is on screen.
  BattleLayer& watch(SceneId origin, RouteArgument argument = {});
  BattleLayer& watch(std::string_view fragment, SceneId origin);
  /// Also waits for the result panel to pop up.
  void playToTheEnd();
  void skip();

  static float timeScale();
  /// The bar that stands in for a picture of the layout.
  static float barOf(std::string_view picture);
  /// What a label of the battle's own layout says, even under the result panel.
  static std::string hud(std::string_view label);
  static UILayer* layout(std::string_view file);

  SceneId returnedTo = SceneId::None;
  RouteArgument returnedWith;
};
