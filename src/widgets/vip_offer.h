#pragma once

#include <functional>

#include "client/activity/activity.h"
#include "core/engine_names.h"
#include "ui/router/preload_list.h"

class UILayer;

/// What touching a VIP offer does.
struct VipOfferTaps {
  /// The gift is a box with a picture of its own.
  std::function<void(int boxId)> box;
  /// Any other gift; unset, touching it does nothing.
  std::function<void(int itemId)> item;
  std::function<void(int detid)> buy;
};

/// The panel of one discounted VIP gift: its title names the VIP level, the former price is struck through, and the
/// buy button goes grey once the offer is sold out. The offer has the price first and the gift second; null when it
/// has fewer items.
Owned<UILayer> createVipOffer(const ActivityDetail& offer, const VipOfferTaps& taps);
/// The panel's own pictures, for the loader of a screen that shows offers.
void preloadVipOffer(PreloadList& list);
