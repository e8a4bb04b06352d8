#pragma once

#include "ui/screen/content_panel.h"

class ScrollList;

/// The VIP gifts of an activity, each at a reduced price: a strip of offers that the server checks against the
/// player's VIP level.
class ActivityVipBoxLayer : public ContentPanel {
 public:
  explicit ActivityVipBoxLayer(int activityId) : activityId_(activityId) {}
  bool init() override;

 private:
  void refreshLayer();
  void handleBuy(int detid) const;

  /// The description is looked up on use: a sign-in, or another screen's request, replaces the list that holds it.
  int activityId_;
  ScrollList* list_ = nullptr;
};
