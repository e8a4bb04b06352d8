/*
 * Shows what the gems cost, what the crafting costs and the sum of both, then passes a
 * confirmation on to the callback in the question.
 */
#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"

#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/store/flags.h"
#include "ui/router/route_table.h"

bool ForgeGemQuickSynConfirmLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ForgeGemQuickSynConfirm))) return false;
  onTap("btn_close", &ForgeGemQuickSynConfirmLayer::handleClose);
  keep_.bindBox(*this, "btn_keep", Choice::tickBox());
  onTap("btn_confirm", &ForgeGemQuickSynConfirmLayer::handleConfirm);
  setText("lab_price0", question_.gemCost);
  setText("lab_price1", question_.craftPrice);
  setText("lab_price2", safeAdd(question_.gemCost, question_.craftPrice));
  Utility::checkTeach(*this);
  return true;
}

// The tick is saved only on this path, so leaving by the close button doesn't store a changed
// tick.
void ForgeGemQuickSynConfirmLayer::handleConfirm() {
  DataBase::saveKeepGemQuickSyn(Utility::getSelfId(), keep_.ticked());
  question_.onConfirm();
  handleClose();
}
