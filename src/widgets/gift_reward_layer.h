#pragma once

#include <vector>

#include "ui/screen/ui_layer.h"

struct Gift;

/// The gifts that wait to be collected, three in a row. It hangs from the middle of its top edge, and goes with a touch
/// outside it.
class GiftRewardLayer : public UILayer {
 public:
  bool init() override;

 private:
  void event_refresh();
  void layOut(Node& grid, const std::vector<Node*>& icons, const std::vector<Gift>& gifts);
  void handleTapGift(int index);
};
