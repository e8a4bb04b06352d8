#pragma once

#include "core/engine_names.h"
#include "platform/engine/drawable/progress.h"
#include "ui/router/preload_list.h"

class UILayer;

/// The oxygen of a run, as the room list and a room both show it: a bar that sinks with the spirit, what the next
/// unexplored room costs, the spirit's state, the bonus beside the oxygen's icon and the refill.
class OxygenGauge {
 public:
  /// Builds the bar in the place of "icon_water", and binds "btn_reset_o2" to the refill.
  explicit OxygenGauge(UILayer& screen);
  /// The bonus's digits.
  static void preload(PreloadList& list);

  void refresh();
  /// A refill is offered once a day from a VIP level on, and only when some oxygen has gone.
  void handleResetTime();

 private:
  UILayer& screen_;
  Progress* bar_ = nullptr;
};
