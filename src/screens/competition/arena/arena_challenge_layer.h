#pragma once

#include "client/arena/arena_new.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

/// The player and an opponent face to face, with the honour and reputation that the fight would bring or cost.
class ArenaChallengeLayer : public UILayer {
 public:
  using Argument = ArenaUserBase;
  explicit ArenaChallengeLayer(ArenaUserBase opponent) : opponent_(std::move(opponent)) {}
  /// The clash between the two, and both sides' badges.
  static void preload(PreloadList& list, const RouteArgument& argument);
  bool init() override;

  /// Once: the button stays off, and the screen is left through the battle.
  void handleChallenge();

 private:
  void fillSides();
  void event_getHonour();

  ArenaUserBase opponent_;
};
