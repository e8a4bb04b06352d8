/*
 * Drives one button through the stages of a store-bought card: buy it, collect from it, or nothing
 * left to do. setBuyStatus derives the stage from the card's state in the client's model and keeps
 * it in button_, which handleButton follows on a tap. Store and server answers arrive as events.
 */
#include "screens/shop/activity/month_card_layer.h"

#include "client/activity/activity.h"
#include "client/activity/activity_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/inventory.h"
#include "core/game_time.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/router/route_table.h"

namespace {

constexpr int monthCardProduct = 8;
constexpr int labelTag = 100;
/// The states of the store's card.
constexpr int notBought = 1, toCollect = 2;

}  // namespace

bool MonthCardLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayerId::MonthCard), Father::Covered)) return false;
  // Kept because setBuyStatus overwrites the label, and the '@' to fill in would be gone after the
  // first time.
  dayText_ = node<Label>("ttf_day")->text();
  onTap("btn_buy", &MonthCardLayer::handleButton);
  listen(event::iapGetProductId, [this] { orders_.startStore(); });
  listen(event::refreshActivityMonthCard, &MonthCardLayer::refreshBuy);
  listen(event::getActivityMonthCard, [this] { setBuyStatus(Mode::Built); });
  setBuyStatus(Mode::Built);
  Utility::checkTeach(*this);
  return true;
}

void MonthCardLayer::setBuyStatus(Mode mode) {
  const MonthCardState& card = client().activity.monthCardState;
  if (card.rec == notBought) {
    setVisible("ttf_day", false);
    // A refresh keeps the purchase as it is.
    if (mode == Mode::Built) button_ = Button::Buy;
    return;
  }
  std::string day = dayText_;
  // Only the first '@' gives way to the time left; a text without one is shown as it is.
  if (const auto mark = day.find('@'); mark != std::string::npos)
    day.replace(mark, 1, Utility::getTimeString(card.time2, TimeFormat::Day));
  setText("ttf_day", day);
  setVisible("ttf_day", true);
  Node* caption = node("btn_buy")->childByTag(labelTag);
  if (card.rec == toCollect) {
    button_ = Button::Collect;
    setEnabled("btn_buy", true);
    if (caption) setText(caption, word("btnWord.plist", "btn_get"));
  } else {
    // Any state other than the two named ones ends here, with the button disabled.
    button_ = Button::None;
    setEnabled("btn_buy", false);
    if (caption) setText(caption, word("btnWord.plist", "btn_get2"));
  }
}

void MonthCardLayer::handleButton() {
  switch (button_) {
    case Button::Buy: return orders_.buy(monthCardProduct);
    case Button::Collect: return handleGet();
    case Button::None: return;
  }
}

// button_ stays at Collect until an event runs setBuyStatus again.
void MonthCardLayer::handleGet() { ActivityRequests::sendActivityReceive9(); }
