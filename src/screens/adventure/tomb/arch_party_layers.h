#pragma once

#include <vector>

#include "ui/figure/action_sprite.h"
#include "ui/screen/ui_layer.h"

// The pop-ups of a monster room: rescuing captives into the tomb party, ordering the party, and the room's monsters.
// Their slots are numbered from 1 in the layouts and from 0 in the lists.

/// Captives who join the party for a price: the first for gold, the others for diamonds.
class ArchRescueLayer : public UILayer {
 public:
  bool init() override;

 private:
  void eventRescueGot();
  void eventRescueDetailGot();
  void handleUseRescue(int slot);
  void doSendRescue(int slot);
  void handleViewDetail(int slot);
  void handleRefresh();
};

/// The party's three places: moved up or down, and rescued members sent away.
class ArchConfigTeamLayer : public UILayer {
 public:
  bool init() override;

 private:
  void clearView();
  void eventConfigGot();
  void eventRescueDetailGot();
  void eventSelfDetailGot();
  void handleUpPos(int place);
  void handleDownPos(int place);
  void handleFire(int place);
  void handleViewDetail(int place);
  /// The first member at the place; 0 for none.
  static int getRoleIdByPos(int place);
};

/// The monsters that guard the room being explored.
class ArchViewEnemyLayer : public UILayer {
 public:
  bool init() override;

 private:
  void eventEnemyGot();
  void eventEnemyDetailGot();
  void handleViewDetail(int slot);

  std::vector<Handle<ActionSprite>> figures_;
};
