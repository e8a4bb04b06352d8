#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"

#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "ui/router/route_table.h"

bool ForgeGemQuickSynConfirmLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ForgeGemQuickSynConfirm))) return false;
  onTap("btn_close", &ForgeGemQuickSynConfirmLayer::handleClose);
  onTap("btn_keep", &ForgeGemQuickSynConfirmLayer::handleKeep);
  onTap("btn_confirm", &ForgeGemQuickSynConfirmLayer::handleConfirm);
  setText("lab_price0", question_.gemCost);
  setText("lab_price1", question_.craftPrice);
  setText("lab_price2", safeAdd(question_.gemCost, question_.craftPrice));
  Utility::checkTeach(*this);
  return true;
}

void ForgeGemQuickSynConfirmLayer::handleKeep() {
  keep_ = !keep_;
  Utility::resetSpriteTexture(node<Sprite>("btn_keep"),
                              Utility::getImagePath(keep_ ? "atlas/fang-2.png" : "atlas/fang-1.png"));
}

void ForgeGemQuickSynConfirmLayer::handleConfirm() {
  DataBase::saveKeepGemQuickSyn(Utility::getSelfId(), keep_);
  question_.onConfirm();
  handleClose();
}
