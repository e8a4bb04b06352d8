#include "screens/adventure/carnival/carnival_layer.h"

#include "screens/adventure/head_bar.h"
#include "ui/router/router.h"
#include "widgets/role_head_layer.h"

void CarnivalLayer::onInitMap() {
  openPopupOn(*this, LayerId::CarnivalLevel);
  headBar_ = addHeadBar(*this, "CarnivalScene");
  // The sign flashes only behind a fight.
  node("arena")->setVisible(false);
}

void CarnivalLayer::keepHeadBarOver() {
  // Listening again puts it before every screen that came on stage earlier: the map, now. The map draws nothing
  // where the bar lies, and what opens on the map later still goes over both.
  if (headBar_) headBar_->listenToTouches();
}

void CarnivalLayer::handleClose() {
  UILayer::handleClose();
  openScene(SceneId::Home);
}
