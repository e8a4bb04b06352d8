#pragma once

#include <array>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The choice of a shield for the player's seat: a low or an advanced protection item, each with how many are held.
class TrainProtectLayer : public UILayer {
 public:
  /// The two kinds of protection's icons.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void envet_refreshLowNum(int count);
  void envet_refreshAdvNum(int count);
  void refreshNum(std::size_t choice, int count);
  void handleProtect(std::size_t choice);

  std::array<Node*, 2> buttons_{};
  std::array<int, 2> counts_{};
};
