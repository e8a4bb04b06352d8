/*
 * Shows the boost queue and turns taps on the player's places into bids or the opening of a
 * further place. Everything drawn comes from the client's riskBoostQueue: users fills the waiting
 * spots, and the length of sums divides the nine places into open, next to open and locked. init
 * draws what the client already holds, then asks the server, and the refreshBoostQueue event
 * redraws all of it. A tap opens a small menu whose entries check the purse or ask for
 * confirmation before a request goes out.
 */
#include "screens/adventure/risk/risk_boost_queue_layer.h"

#include <fmt/format.h>

#include <string>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/variables.h"
#include "client/risk/risk.h"
#include "client/risk/risk_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/risk.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/icons.h"

namespace {

constexpr std::string_view riskWords = "riskWord.plist";
constexpr Color cream{255, 236, 176};
constexpr int nameFontSize = 20;
constexpr int shownWaiting = 3;

const RiskBoostQueueInfo& queue() { return client().risk.riskBoostQueue; }

// The layout counts its nodes from one while the code counts from zero, so index 0 of "time" is
// the node "time1".
std::string placeName(std::string_view stem, int index) { return fmt::format("{}{}", stem, index + 1); }

}  // namespace

bool RiskBoostQueueLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::RiskBoostQueue))) return false;
  onTap("btn_close", &RiskBoostQueueLayer::handleClose);
  onTap("btn_help", [this] { openRules(*this, word(riskWords, "risk_queue_rule")); });
  // All nine places get their tap handler once, here. showPlace later enables or disables them,
  // and handleTapPos checks the index again against the queue of that moment.
  for (int i = 0; i < places; ++i) {
    Node* place = node(placeName("time", i));
    onTap(place, [this, place, i] { handleTapPos(*place, i); });
  }
  event_refreshGold();
  listen(event::refreshBoostQueue, &RiskBoostQueueLayer::event_refresh);
  listen(event::refreshRoleInfo, &RiskBoostQueueLayer::event_refreshGold);
  event_refresh();
  RiskRequests::sendRiskGetQueueInfo();
  Utility::checkTeach(*this);
  return true;
}

void RiskBoostQueueLayer::preload(PreloadList& list) {
  list.addImages({"public/num-1.png", "t-11.png", "xiulian/x_zhao1.png", "xiulian/x_zhao2.png", "xiulian/x_zhao3.png",
                  "public/icon_dia.png", "x-next.png", "x-wait.png"});
}

void RiskBoostQueueLayer::event_refreshGold() {
  Utility::refreshIconWithNum(node("icon_dia"), PlayerVariables::getMyIntVar(var::diamond), "public/num-1.png", 30, 42);
}

// Safe to run repeatedly, since each part empties its nodes before it fills them.
void RiskBoostQueueLayer::event_refresh() {
  Node* tip = node("flag_tip");
  tip->removeAllChildren();
  tip->addChild(Utility::createDiffColorWord(word(riskWords, "queue_tip", queue().cnt), "Helvetica", nameFontSize,
                                             anchor::bottomLeft));
  markRiskQueueSlotsShown(!queue().sums.empty());
  for (int i = 0; i < shownWaiting; ++i) showWaiting(i);
  // The count of open places is also the index of the next one that can be opened. With two
  // entries in sums, places 0 and 1 are open, place 2 can be opened and places 3 to 8 are locked.
  const int open = static_cast<int>(queue().sums.size());
  for (int i = 0; i < places; ++i) showPlace(i, open);
}

void RiskBoostQueueLayer::showWaiting(int index) {
  Node* spot = node(placeName("pos", index));
  Node* nameSpot = node(placeName("name_bg", index));
  spot->removeAllChildren();
  nameSpot->removeAllChildren();
  const RiskBoostQueueUser* waiting = findAt(queue().users, index);
  // With fewer than three users the remaining spots stay empty, as both nodes were cleared above.
  if (!waiting) return;
  auto head = Utility::createCoatHeadIconWithDesCoatId(waiting->icon);
  // The head is fitted to the spot by height alone: a head 100 high in a spot 60 high gets the
  // scale 0.6.
  head->setScale(spot->height() / head->height());
  Utility::addChildInCenterPos(spot, std::move(head));
  Utility::addChildInCenterPos(nameSpot, Utility::createWord(waiting->name, "Helvetica", nameFontSize, cream));
  // From here on only the player's own entry is dressed, with a mark hanging at the lower edge of
  // the name.
  if (!PlayerVariables::isMe(waiting->id)) return;
  auto mine = Sprite::createOrEmpty(Utility::getImagePath("t-11.png"));
  mine->setAnchor(anchor::top);
  Utility::addChildByAnchorPos(nameSpot, std::move(mine), anchor::bottom, {0, -5});
}

// Draws one of three states by comparing index with open: below it the bid and a badge, at it a
// place that can be tapped to open, above it a disabled one.
void RiskBoostQueueLayer::showPlace(int index, int open) {
  auto* place = node<Sprite>(placeName("time", index));
  Node* price = node(placeName("price", index));
  place->removeAllChildren();
  price->removeAllChildren();
  const auto look = [place](std::string_view picture) {
    Utility::resetSpriteTexture(place, Utility::getImagePath(picture));
  };
  // Only this branch may read sums, because index is within its length here.
  if (index < open) {
    look("xiulian/x_zhao1.png");
    auto diamonds =
        Utility::createIconWithNum(Utility::getImagePath("public/icon_dia.png"), queue().sums[index].dia, cream, 30);
    diamonds->setScale(0.7f);
    Utility::addChildByAnchorPos(price, std::move(diamonds), {0.2f, 0.4f});
    // The first open place is marked as next, the others as waiting.
    auto badge = Sprite::createOrEmpty(Utility::getImagePath(index == 0 ? "x-next.png" : "x-wait.png"));
    badge->setAnchor(anchor::topRight);
    Utility::addChildByAnchorPos(place, std::move(badge), anchor::topRight, {15, 15});
    setEnabled(place, true, false);
    return;
  }
  look(index == open ? "xiulian/x_zhao2.png" : "xiulian/x_zhao3.png");
  setEnabled(place, index == open, false);
  Utility::addChildByAnchorPos(price, Utility::createWord(word(riskWords, "no_use"), "Helvetica", nameFontSize, cream),
                               {0.5f, 0.4f});
}

// The menu of a place

void RiskBoostQueueLayer::handleTapPos(Node& place, int index) {
  const int open = static_cast<int>(queue().sums.size());
  // The place at index open still passes, because its menu offers the opening. With two open
  // places a tap on index 2 goes on and one on index 3 ends here.
  if (index > open) return;
  // The former menu goes first, so that menus of two places never stand side by side.
  closeMenu();
  auto menu = createScreen<PopMenuLayer>();
  if (!menu) return;
  if (index < open) {
    // The id is copied into the callbacks instead of the index, since a refresh may change sums
    // while the menu is open.
    const int placeId = queue().sums[index].id;
    menu->addMenuItem(word("btnWord.plist", "btn_add_dia", g_risk_iDiaBoostQueue1),
                      {*this, [this, placeId] { handleAddDia1(placeId); }});
    menu->addMenuItem(word("btnWord.plist", "btn_add_dia", g_risk_iDiaBoostQueue2),
                      {*this, [this, placeId] { handleAddDia2(placeId); }});
  } else {
    menu->addMenuItem(word("btnWord.plist", "btn_open"), {*this, &RiskBoostQueueLayer::handleOpenQueue});
  }
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  const Point beside = Utility::getPositionInDesNode(this, &place, {0.8f, 0.5f});
  // The menu's size is read after completeAdd, when its items are in. Subtracting the offset of
  // its left anchor puts that point, and not the menu's origin, at four fifths of the place's
  // width and half its height.
  menu->setPosition(beside - menu->size().at(anchor::left));
  menu_ = addChild(std::move(menu));
}

void RiskBoostQueueLayer::closeMenu() {
  if (menu_) menu_->removeFromParent();
}

void RiskBoostQueueLayer::handleAddDia1(int placeId) { handleAddDia(placeId, g_risk_iDiaBoostQueue1); }

void RiskBoostQueueLayer::handleAddDia2(int placeId) { handleAddDia(placeId, g_risk_iDiaBoostQueue2); }

void RiskBoostQueueLayer::handleAddDia(int placeId, int diamonds) {
  closeMenu();
  // A purse that holds exactly the bid is enough. With less, no request is sent and the shortage
  // is handled by GlobalEvent.
  if (PlayerVariables::getMyIntVar(var::diamond) < diamonds) return GlobalEvent::handleNotEnougDia();
  RiskRequests::sendRiskQueueAddDia(placeId, diamonds);
}

// Nothing is sent from here: the request waits for the confirmation, which leads to
// sendOpenOneQueue with the same price.
void RiskBoostQueueLayer::handleOpenQueue() {
  closeMenu();
  Utility::confirmPrice("risk_openqueue", {*this, &RiskBoostQueueLayer::sendOpenOneQueue}, g_risk_iBoostPrice);
}

void RiskBoostQueueLayer::sendOpenOneQueue() {
  // The callback captures nothing, so it needs no owner and does not depend on this layer still
  // being there.
  Utility::sendCmd(CostType::Diamonds, g_risk_iBoostPrice,
                   Callback::unowned([] { RiskRequests::sendRiskOpenQueue(); }));
}
