#include "screens/home/tutorial/task_guide_layer.h"

#include "core/store/flags.h"
#include "platform/engine/base/service.h"
#include "screens/home/tutorial/teach_pointer.h"
#include "ui/router/route_table.h"

namespace {

constexpr int quickNextStage = 0;

/// Once the button has been used it stays used, so only that answer is kept.
struct QuickNextStageTips {
  bool used = false;
};

}  // namespace

bool TaskGuideLayer::init() {
  return type_ == quickNextStage && initLayerWithMapFile(routeTable().layoutOf(LayerId::TaskGuide));
}

bool TaskGuideLayer::readCompleteQuickNextStageTips() {
  bool& used = engine::service<QuickNextStageTips>().used;
  if (!used) used = DataBase::readCompleteQuickNextStageTips();
  return used;
}

void TaskGuideLayer::saveCompleteQuickNextStageTips() { DataBase::saveCompleteQuickNextStageTips(); }

void TaskGuideLayer::onEnter() {
  UILayer::onEnter();
  // The result panel grows into place, so the hand follows its button.
  pointAt(*this, "btn_next");
  everyFrame("pointer", [this](float) { pointAt(*this, "btn_next"); });
}

TouchReach TaskGuideLayer::reachOf(const Touch& /*touch*/) const { return {}; }

void TaskGuideLayer::onTouchBegan(const Touch& touch) {
  UILayer::onTouchBegan(touch);
  handleClose();
}
