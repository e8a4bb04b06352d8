#pragma once

#include "ui/prompt/pop_menu_layer.h"
#include "ui/screen/ui_layer.h"

/// Who boosts next, and the player's own places in the queue of boosts with the diamonds bid on each: nine places,
/// opened one after the other. Pop-up 72, on the risk screen.
class PreloadList;

class RiskBoostQueueLayer : public UILayer {
 public:
  /// The places' looks and marks and the purse's digits, which its loader reads before the queue comes.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  static constexpr int places = 9;

  void event_refresh();
  void event_refreshGold();
  void showWaiting(int index);
  void showPlace(int index, int open);

  void handleTapPos(Node& place, int index);
  /// The smaller bid and the larger one, on a place of the queue.
  void handleAddDia1(int placeId);
  void handleAddDia2(int placeId);
  void handleAddDia(int placeId, int diamonds);
  void handleOpenQueue();
  void sendOpenOneQueue();
  void closeMenu();

  Handle<PopMenuLayer> menu_;
};
