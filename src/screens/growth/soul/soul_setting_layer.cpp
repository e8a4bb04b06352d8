/*
 * Turns two linked tick boxes into one merging choice and hands it to the onConfirm it was given,
 * then closes.
 */
#include "screens/growth/soul/soul_setting_layer.h"

#include "client/tutorial/tutorial_openers.h"
#include "ui/router/route_table.h"

bool SoulSettingLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::SoulSetting))) return false;
  onTap("btn_close", &SoulSettingLayer::handleClose);
  onTap("btn_confirm", &SoulSettingLayer::handleConfirm);
  setEnabled("btn_1", false);
  setEnabled("btn_2", false);
  option3_.bindBox(*this, "btn_3", Choice::tickBox(), [this](bool) { handleSetting(1); });
  option4_.bindBox(*this, "btn_4", Choice::tickBox(), [this](bool) { handleSetting(2); });
  Utility::checkTeach(*this);
  return true;
}

// The fourth choice implies the third: ticking it ticks both and gives 2, unticking it falls back
// to 1. A tap on the third clears the fourth and gives 1 or 0.
void SoulSettingLayer::handleSetting(int option) {
  if (option == 1) {
    option4_.tick(false);
    mode_ = option3_.ticked() ? 1 : 0;
  } else {
    option3_.tick(option3_.ticked() || option4_.ticked());
    mode_ = option4_.ticked() ? 2 : 1;
  }
}

void SoulSettingLayer::handleConfirm() {
  settings_.onConfirm(mode_);
  handleClose();
}
