#pragma once

#include "ui/screen/ui_layer.h"

class PagedScrollLayer;
struct BattleInfo;

/// The bouts of the team fight that is being watched, to jump to any of them.
class VsListLayer : public UILayer {
 public:
  bool init() override;

 private:
  void refresh();
  void addBout(const BattleInfo& bout, int index);
  void onBtnCheck(int index);

  PagedScrollLayer* list_ = nullptr;
};
