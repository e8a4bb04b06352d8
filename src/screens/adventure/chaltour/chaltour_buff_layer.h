#pragma once

#include <cstddef>
#include <vector>

#include "screens/adventure/chaltour/chaltour_popup.h"

class PagedScrollLayer;

/// Buffs for the fights to come, bought a step at a time with gold, or all at once with diamonds.
class PreloadList;

class ChalTourBuffLayer : public ChalTourPopup {
 public:
  /// The buffs' rows and the purse, which its loader reads.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void handleAdd(int type);
  void handleAddAll();
  void sendAddAll();
  void createScroll();
  Owned<UILayer> createBuffScrollItem(std::size_t first);
  Owned<UILayer> createBuffItem(std::size_t position);
  void event_refresh_buff();

  PagedScrollLayer* pages_ = nullptr;
  /// One a configured buff type, in the configuration's order.
  std::vector<UILayer*> items_;
};
