#pragma once

#include "ui/screen/ui_layer.h"

class PagedScrollLayer;
struct BattleInfo;

/// The bouts of the team fight that is being watched, to jump to any of them.
class VsListLayer : public UILayer {
 public:
  /// Where its list was scrolled when a bout was chosen last, 0 for its top.
  using Argument = float;
  explicit VsListLayer(float listY) : listY_(listY) {}
  bool init() override;

 private:
  void refresh();
  void addBout(const BattleInfo& bout, int index);
  void onBtnCheck(int index);

  float listY_;
  PagedScrollLayer* list_ = nullptr;
};
