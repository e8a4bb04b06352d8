/*
 * Runs conversions step by step through phase_. handleConvert checks the terms and
 * handleStartConvert sends the request; the next refreshBagExt event starts the machine's
 * animation, and finishStep, handed to the machine as a callback, either sends another request or
 * returns to Idle. An automatic run also relies on the convertAuto event, whose outcome_ has to be
 * there when finishStep reads it. The controls depend on mode_, stopping_ and whether phase_ is
 * Idle, so refreshControls has to follow a change of these. A fail event breaks off the step.
 */
#include "screens/home/convert/convert_layer.h"

#include <string>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/forge/forge_requests.h"
#include "client/items/item_rules.h"
#include "client/player/player.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/coat_looks.h"
#include "core/config/equipment.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "screens/home/items/item_actions.h"
#include "ui/action/tab_looks.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/set_switch.h"

namespace {

constexpr int enterAsConverter = 4;
constexpr int noTarget = 0;
constexpr int amountSize = 20;

ItemRef converterItem() { return client().bag.getItemByPos(position::converter); }

int getConvertPrice() {
  return steppedValue(g_equ_iPriceConvertBase, g_equ_iPriceConvertAdd, client().player.systemInfo.convertCount);
}

bool isCoatOrPet(const EmhItem& item) { return item.iKind == ItemKind::Coat || item.iKind == ItemKind::Pet; }

/// Tells the player when it is only the upgrade that stands in the way.
bool getIsCanConvert(const EmhItem& item) {
  if (!isCoatOrPet(item)) return false;
  if (item.iUpLevel != 0) Utility::showInfoWithKey("convert_0");
  return item.iUpLevel == 0;
}

}  // namespace

bool ConvertLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Convert))) return false;
  coverFather();
  // Keeps the device awake through long runs; onCleanUp lifts this again, or it would outlast the
  // screen.
  Middle::setIdleTimerDisabled(true);
  Node* backdrop = node("layer_bg");
  // Stretches the backdrop to the screen's width: a picture 960 wide on a screen of 1440 is scaled
  // by 1.5.
  backdrop->setScaleX(safeRatio(Utility::getScreenWidth(), backdrop->width()));
  machine_.bind(*this);
  bindItems();
  bindButtons();
  Utility::createGoldLayer(this);

  listen(event::refreshBag, &ConvertLayer::refreshBag);
  listen(event::refreshBagExt, &ConvertLayer::event_refreshConvertCoat);
  // Only noted here; finishStep acts on it.
  listen(event::convertAuto, [this](int success) { outcome_ = static_cast<Outcome>(success); });
  listen(event::fail, &ConvertLayer::event_fail);

  forgetBagItems();
  BagRequests::sendEquEnter(enterAsConverter);
  handleSetConvertMode(Mode::Manual);
  // Called directly while idle, this draws the budget, the price and the item without starting an
  // animation.
  event_refreshConvertCoat();
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::ConvertByHand));
  return true;
}

void ConvertLayer::onCleanUp() {
  Middle::setIdleTimerDisabled(false);
  Utility::dropUnusedPictures();
}

void ConvertLayer::bindItems() {
  const ItemDrop place = std::bind_front(&ConvertLayer::placeEqu, this);
  const auto turnPage = [this] {
    // The new page is drawn at once from what the client has, and again when refreshBag is fired.
    refreshBag();
    BagRequests::sendEquBag(grid_.requestPage());
  };
  const auto showDetails = [this](int position) {
    showBagItemDetails(*this, position, {.set = SetSwitch::activeSet(), .requestPage = grid_.requestPage()});
  };
  grid_.bind(*this, {.onTurn = turnPage, .onTap = showDetails, .pickUp = pickUpItems(place)});

  Node* converter = node("convert_area");
  onTap(converter, [this] { showPlainItemDetails(*this, position::converter); });
  onDrag(converter, [converter, place] { return pickUpItem(*converter, position::converter, place); });
}

void ConvertLayer::bindButtons() {
  onTap("btn_close", &ConvertLayer::handleClose);
  onTap("btn_help", &ConvertLayer::handleHelp);
  onTap("des_icon_bg", &ConvertLayer::handleSetDesCoat);
  onTap("btn_set_gold", [this] { openPopupOn(*this, LayerId::ConvertSetGold); });
  onTap("btn_convert2", &ConvertLayer::handleConvert);
  onTap("btn_convert", [this] { phase_ == Phase::Idle ? handleConvert() : handleStopConvert(); });

  const PressLook look{ActionCallFun::selectedCallFunInConvert, ActionCallFun::unselectedCallFunInConvert};
  addTab("btn_manual", look, [this] { handleSetConvertMode(Mode::Manual); });
  addTab("btn_auto", look, [this] { handleSetConvertMode(Mode::Automatic); });
  selectedInTouchGroup("btn_manual");
}

void ConvertLayer::handleHelp() {
  openHelp(*this, mode_ == Mode::Manual ? HelpType::ConvertByHand : HelpType::ConvertAutomatic);
}

void ConvertLayer::setDesItemId(int id) {
  desItemId_ = id;
  Node* holder = node("des_icon_area");
  holder->removeAllChildren();
  if (id != noTarget) Utility::addChildInCenterPos(holder, Utility::createItemIcon(Utility::getItemType(id), id));
}

void ConvertLayer::setGolds(int budget) {
  // handleConvert and finishStep hold this amount against the price; nothing is sent from here.
  budget_ = budget;
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(budget), 5, engine::color::white, amountSize);
}

void ConvertLayer::refreshBag() { grid_.drawItems(0, isCoatOrPet); }

void ConvertLayer::appearDesConvertCoat() {
  const ItemRef item = converterItem();
  machine_.showItem(item);
  Utility::refreshNodeWithString(node("icon_gold2"), std::to_string(getConvertPrice()), 0, engine::color::white,
                                 amountSize);
  // The target must share the type of what lies in the converter, so putting in an item of another
  // type clears the choice.
  if (Utility::getConvertDesCoatType(item) != Utility::getConvertDesCoatType(desItemId_)) setDesItemId(noTarget);
}

void ConvertLayer::refreshControls() {
  const bool idle = phase_ == Phase::Idle;
  const bool manual = mode_ == Mode::Manual;
  setVisible("layer_manual", manual);
  setVisible("flag_mask", manual);
  setVisible("layer_auto", !manual);

  // Idle offers a start and a run offers a stop. A run that is already stopping shows the start
  // word again, but disabled until the last step is over.
  setText("lab_convert", word("btnWord.plist", idle || stopping_ ? "btn_convert" : "btn_stop"));
  setEnabled("btn_convert", idle || !stopping_);
  setEnabled("btn_convert2", idle);
  setEnabled("btn_set_gold", idle || manual);
  setEnabled("des_icon_bg", idle && !manual, false);
  // Each step of a run reads mode_ and works on the converter's item, so the tabs and the
  // converter stay locked until it ends.
  for (const auto name : {"btn_manual", "btn_auto", "convert_area"}) setEnabled(name, idle, false);
}

void ConvertLayer::placeEqu(const ItemRef& item, Node& target) {
  const bool convertible = getIsCanConvert(*item);
  if (&target == node("convert_area")) {
    if (convertible) BagRequests::sendEquExchange(item->iPos, position::converter);
    return;
  }

  const auto cell = grid_.positionOf(target);
  if (!cell) return;
  // What lies in the cell would take the item's place in the converter.
  const ItemRef swapped = item->iPos == position::converter ? client().bag.getItemByPos(*cell) : nullptr;
  // Dragging a coat from the converter onto a prop sends nothing, since the prop would land in the
  // converter. An empty cell passes, and so does a move within the grid, where swapped is null.
  if (!swapped || getIsCanConvert(*swapped)) Utility::sendExchangeOrMerge(*item, *cell);
}

void ConvertLayer::handleSetConvertMode(Mode mode) {
  mode_ = mode;
  refreshControls();
}

void ConvertLayer::handleSetDesCoat() {
  if (!converterItem()) return Utility::showInfoWithKey("convert_1");
  openPopupOn(*this, LayerId::ConvertSetDesCoat, PopupOpenStyle::Pop);
}

void ConvertLayer::handleConvert() {
  const ItemRef item = converterItem();
  if (!item) return Utility::showInfoWithKey("convert_1");
  // A manual conversion is measured against the player's gold, an automatic one against the
  // budget. Having exactly the price is enough: at a price of 500, 499 is turned away and 500 goes
  // through.
  if (mode_ == Mode::Manual) {
    if (Utility::getCurGlod() < getConvertPrice()) return Utility::showWarningWithKey("no_gold");
  } else {
    if (desItemId_ == noTarget) return Utility::showInfoWithKey("convert_no_des");
    if (budget_ < getConvertPrice()) return Utility::showWarningWithKey("no_convert_gold");
    if (desItemId_ == item->iItemId) return Utility::showWarningWithKey("convert_same");
  }
  // May still be set from a run that was stopped, and would then end the new one after its first
  // step.
  stopping_ = false;
  handleStartConvert();
}

void ConvertLayer::handleStartConvert() {
  phase_ = Phase::AwaitingReply;
  // Clears the answer to the step before, so that finishStep can't act on it a second time.
  outcome_ = Outcome::None;
  refreshControls();
  ForgeRequests::sendEquConvert(mode_ == Mode::Manual ? noTarget : desItemId_);
}

void ConvertLayer::handleStopConvert() {
  // The request under way is not called back: its animation still plays, and finishStep then ends
  // the run where it would have repeated.
  stopping_ = true;
  outcome_ = Outcome::None;
  refreshControls();
}

void ConvertLayer::event_refreshConvertCoat() {
  setGolds(Utility::getCurStockGolds());
  if (phase_ == Phase::Idle) appearDesConvertCoat();
  // A refresh that comes during the animation updates the budget but starts no second animation.
  // The new item isn't drawn here either; the machine's first callback does that.
  if (phase_ != Phase::AwaitingReply) return;
  phase_ = Phase::Animating;
  machine_.ani_startConvert([this] { appearDesConvertCoat(); }, [this] { finishStep(); });
}

void ConvertLayer::finishStep() {
  // A manual step counts as None and so ends without a message, as does an automatic one that got
  // no outcome.
  const Outcome outcome = mode_ == Mode::Automatic ? outcome_ : Outcome::None;
  if (outcome == Outcome::NotYet && !stopping_) {
    // The price is worked out anew for each step, as it depends on convertCount. With a budget of
    // 700 and a price of 300 the run goes on; with 200 it warns and ends. Returning here skips
    // handleEndConvert, so the controls stay locked between steps.
    if (budget_ >= getConvertPrice()) return handleStartConvert();
    Utility::showWarningWithKey("no_convert_gold");
  } else if (outcome == Outcome::Reached) {
    Utility::showInfoWithKey("convert_success");
  } else if (outcome == Outcome::BudgetSpent) {
    Utility::showWarning(word("warningWord.plist", "convert_nomoney", getConvertPrice()));
  }
  handleEndConvert();
}

void ConvertLayer::handleEndConvert() {
  // Set before refreshControls, which reads it. stopping_ and outcome_ keep their values until the
  // next start resets them.
  phase_ = Phase::Idle;
  refreshControls();
}

void ConvertLayer::event_fail() {
  machine_.stop();
  // Draws the item and price as they now stand, because the callback that would have done so may
  // not have run.
  appearDesConvertCoat();
  handleEndConvert();
}
