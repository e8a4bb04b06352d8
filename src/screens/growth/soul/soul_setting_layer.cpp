#include "screens/growth/soul/soul_setting_layer.h"

#include "client/tutorial/tutorial_openers.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/route_table.h"

namespace {

constexpr std::string_view chosen = "atlas/fang-2.png", notChosen = "atlas/fang-1.png";

}  // namespace

bool SoulSettingLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::SoulSetting))) return false;
  onTap("btn_close", &SoulSettingLayer::handleClose);
  onTap("btn_confirm", &SoulSettingLayer::handleConfirm);
  setEnabled("btn_1", false);
  setEnabled("btn_2", false);
  onTap("btn_3", [this] { handleSetting(1); });
  onTap("btn_4", [this] { handleSetting(2); });
  Utility::checkTeach(*this);
  return true;
}

void SoulSettingLayer::handleSetting(int option) {
  if (option == 1) {
    option3_ = !option3_;
    option4_ = false;
    mode_ = option3_ ? 1 : 0;
  } else {
    option4_ = !option4_;
    option3_ = option3_ || option4_;
    mode_ = option4_ ? 2 : 1;
  }
  showChoices();
}

void SoulSettingLayer::showChoices() {
  Utility::resetSpriteTexture(node<Sprite>("btn_3"), Utility::getImagePath(option3_ ? chosen : notChosen));
  Utility::resetSpriteTexture(node<Sprite>("btn_4"), Utility::getImagePath(option4_ ? chosen : notChosen));
}

void SoulSettingLayer::handleConfirm() {
  settings_.onConfirm(mode_);
  handleClose();
}
