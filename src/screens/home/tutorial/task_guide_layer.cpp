/*
 * Keeps a pointer on the next-stage button until the screen is touched, and passes the reading and
 * saving of the finished tip on to the store.
 */
#include "screens/home/tutorial/task_guide_layer.h"

#include "core/store/flags.h"
#include "screens/home/tutorial/teach_pointer.h"
#include "ui/router/route_table.h"

namespace {

constexpr int quickNextStage = 0;

}  // namespace

bool TaskGuideLayer::init() {
  // Another type fails before a layout is loaded.
  return type_ == quickNextStage && initLayerWithMapFile(routeTable().layoutOf(LayerId::TaskGuide));
}

bool TaskGuideLayer::readCompleteQuickNextStageTips() { return DataBase::readCompleteQuickNextStageTips(); }

void TaskGuideLayer::saveCompleteQuickNextStageTips() { DataBase::saveCompleteQuickNextStageTips(); }

void TaskGuideLayer::onEnter() {
  UILayer::onEnter();
  // The result panel grows into place, so the hand follows its button.
  pointAt(*this, "btn_next");
  everyFrame("pointer", [this](float) { pointAt(*this, "btn_next"); });
}

// The empty reach leaves the touch to the panel underneath, while onTouchBegan still closes the
// guide.
TouchReach TaskGuideLayer::reachOf(const Touch& /*touch*/) const { return {}; }

void TaskGuideLayer::onTouchBegan(const Touch& touch) {
  UILayer::onTouchBegan(touch);
  handleClose();
}
