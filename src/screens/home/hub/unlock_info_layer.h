#pragma once

#include <utility>

#include "client/player/unlocks.h"
#include "core/callback.h"
#include "ui/screen/ui_layer.h"

/// A feature that has opened, and what runs once the player has read of it.
struct UnlockNotice {
  UnlockFeature feature = {};
  Callback onClosed = {};
};

/// Announces a feature that has opened. A tap anywhere closes it.
class UnLockInfoLayer : public UILayer {
 public:
  using Argument = UnlockNotice;

  explicit UnLockInfoLayer(UnlockNotice notice) : type_(notice.feature) { setCloseCallFun(std::move(notice.onClosed)); }
  explicit UnLockInfoLayer(UnlockFeature type) : type_(type) {}

  bool init() override;

 private:
  void refresh();

  UnlockFeature type_;
};
