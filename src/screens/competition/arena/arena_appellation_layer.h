#pragma once

#include "ui/screen/ui_layer.h"

/// The titles of the honour arena, a page each with the honour it needs and its bonuses, beside the player's own
/// title and record. It opens on the player's title.
class ArenaAppellationLayer : public UILayer {
 public:
  bool init() override;

  /// Both wrap round, and do nothing without titles.
  void handleUp();
  void handleDown();

 private:
  void showStanding();
  void refresh_getTitleInfo();

  int page_ = 0;
  int pageCount_ = 0;
};
