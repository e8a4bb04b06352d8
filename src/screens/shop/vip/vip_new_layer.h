#pragma once

#include <vector>

#include "ui/list/pager.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// The VIP levels: how far the player is from the next, what each level allows, and each level's gift box.
class VIPNewLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleCharge();
  void handleBuy(int detailId);
  void handleBox(int boxId);
  void event_check_boxinfo();
  void refreshVipProgress();
  void refreshVipContent();
  void refreshVipBox();
  Owned<Node> createVipContent(int level, int index);
  int shownLevel() const { return pages_.page() + 1; }

  ScrollList* list_ = nullptr;
  Pager pages_;
  /// The numbers that the privileges of each level name, from level 1 on.
  std::vector<std::vector<int>> values_;
  int activityId_ = -1;
  /// The box whose contents this screen asked for; only that answer opens a detail here.
  int askedBox_ = 0;
};
