#pragma once

#include <vector>

#include "screens/adventure/chaltour/chaltour_popup.h"

class PagedScrollLayer;

/// Buffs for the fights to come, bought a step at a time with gold, or all at once with diamonds.
class ChalTourBuffLayer : public ChalTourPopup {
 public:
  bool init() override;

 private:
  void createScroll();
  void event_refresh_buff();

  PagedScrollLayer* pages_ = nullptr;
  /// One a configured buff type, in the configuration's order.
  std::vector<UILayer*> items_;
};
