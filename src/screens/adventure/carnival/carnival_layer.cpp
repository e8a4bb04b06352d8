#include "screens/adventure/carnival/carnival_layer.h"

#include "screens/adventure/head_bar.h"
#include "ui/router/router.h"

void CarnivalLayer::onInitMap() {
  openPopupOn(*this, LayerId::CarnivalLevel);
  addHeadBar(*this, "CarnivalScene");
  // The sign flashes only behind a fight.
  node("arena")->setVisible(false);
}

void CarnivalLayer::handleClose() {
  UILayer::handleClose();
  openScene(SceneId::Home);
}
