/*
 * Lets the player edit one amount of gold, which starts as what is put aside now. The text of the
 * edit box is the only store of that amount: the buttons read it, change it and write it back.
 * Confirming sends it to the server and closes the dialog.
 */
#include "screens/home/convert/convert_set_gold_layer.h"

#include <algorithm>
#include <string>

#include "client/forge/forge_requests.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/text.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"

namespace {

constexpr Color4 dimColor{0, 0, 0, 128};
constexpr float inputHeight = 46;

/// What is put aside already can be put aside again.
int mostAffordable() { return safeAdd(Utility::getCurGlod(), Utility::getCurStockGolds()); }

}  // namespace

bool ConvertSetGoldLayer::init() {
  converter_ = dynamic_cast<ConvertLayer*>(father());
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ConvertSetGold))) return false;
  // The screen's origin is turned into local coordinates, so the dimming covers the whole screen
  // wherever this layer stands. At -1 it lies behind the layout.
  Utility::addColorLayer(this, dimColor, Rect{toLocal({}), Utility::getScreenSize()}, -1, noTag);
  input_ = addEditBoxOver(node("input_bg"), {.background = "talk/input_bg.png", .height = inputHeight});
  input_->setMode(EditBox::Mode::number);
  setAmount(Utility::getCurStockGolds());

  onTap("btn_close", &ConvertSetGoldLayer::handleClose);
  onTap("btn_sub", &ConvertSetGoldLayer::handleSub);
  onTap("btn_add", &ConvertSetGoldLayer::handleAdd);
  onTap("btn_max", [this] { setAmount(mostAffordable()); });
  onTap("btn_confirm", &ConvertSetGoldLayer::handleConfirm);
  Utility::checkTeach(*this);
  return true;
}

int ConvertSetGoldLayer::amount() const { return Utility::toInt(input_->text()); }

void ConvertSetGoldLayer::setAmount(int amount) { input_->setText(std::to_string(amount)); }

// Stops at 0: if the step were 100, an amount of 30 would become 0 and not -70.
void ConvertSetGoldLayer::handleSub() { setAmount(std::max(0, safeSubtract(amount(), g_equ_iPriceConvertBase))); }

void ConvertSetGoldLayer::handleAdd() {
  // The limit is applied after the step, so an amount typed above it comes down to the limit here.
  setAmount(std::min(safeAdd(amount(), g_equ_iPriceConvertBase), mostAffordable()));
}

/// Too large a budget is sent all the same, for the server to refuse.
void ConvertSetGoldLayer::handleConfirm() {
  const int budget = std::max(0, amount());
  // The converter takes over only a budget that the player can cover, without waiting for the
  // server's answer.
  if (converter_ && budget <= mostAffordable()) converter_->setGolds(budget);
  ForgeRequests::sendEquSetStock(budget);
  handleClose();
}
