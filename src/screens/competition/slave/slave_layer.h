#pragma once

#include <array>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The slaves: eight cells for the players that the player has caught, or, while the player serves a master, the
/// master with the ways out of the bond.
class SlaveLayer : public UILayer {
 public:
  static constexpr int cellCount = 8;

  bool init() override;
  /// The fire, the closed cells and the figures of the slaves that the model holds.
  static void preload(PreloadList& list);
  void handleHelp() override;

  void handleTouchSlave(int cell);
  void handleSaveFriend();
  void handleResist();
  void handleFlatter();
  void handleRansom();
  void handleBuyCage();

 private:
  /// The master's button that was pressed last, whose reply is still to come.
  enum class Pending { None, Revolt, Flatter, Ransom };

  void event_refreshSlaveInfo();
  void event_refreshMaster();
  void refreshStatus();
  void refreshSlaveCount();
  void refreshSlaveTime();
  void refreshMaster();
  void refreshCells();

  Pending pending_ = Pending::None;
};
