#pragma once

#include "ui/screen/ui_layer.h"

/// What a full energy bar stands for. Meals and purchases may take the player beyond it.
inline constexpr int energyCeiling = 200;

/// The player's energy on a small plate, which hangs from its upper left corner. A tap on it offers more.
class EnergyLayer : public UILayer {
 public:
  explicit EnergyLayer(int touchPriority) : touchPriority_(touchPriority) {}
  bool init() override;

 private:
  void refresh();

  int touchPriority_;
  Node* icon_ = nullptr;
};

namespace Utility {

/// Puts the plate into the window's upper left corner: on `screen`, or without one on the running scene.
EnergyLayer* createEnergyLayer(Node* screen, int touchPriority);

}  // namespace Utility
