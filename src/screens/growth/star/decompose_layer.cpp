/*
 * Moves items between the bag grid and ten slots, and has the slotted ones broken down for gold.
 * The slots are bag positions of their own, so a drop ends in an exchange-or-merge request, and
 * the move is drawn when the bag events call refreshBag and refreshExtBag. Price and yield are
 * worked out from what client() holds and from the doubling box, and are redrawn when either
 * changes. The refreshDecompose event plays a whirl that redraws the slots while the centre is
 * shrunk away.
 */
#include "screens/growth/star/decompose_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/forge/forge.h"
#include "client/forge/forge_requests.h"
#include "client/items/item_rules.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "platform/engine/action/actions.h"
#include "screens/home/items/item_actions.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/gold_layer.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"
#include "widgets/set_switch.h"

namespace {

constexpr int arrowMargin = 15, doubleMargin = 10;
constexpr int priceSize = 20, yieldSize = 20;
constexpr Color yieldColor{240, 209, 2};
constexpr int holeZ = 3, burstZ = 10;
constexpr int starKinds = 4;
constexpr int enterAsDisenchanting = 6;

// The slots take consecutive bag positions: slot 0 is firstDisenchant itself and slot 9 lies nine
// after it.
int slotPosition(std::size_t slot) { return position::firstDisenchant + static_cast<int>(slot); }

}  // namespace

bool DecomposeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Decompose))) return false;
  coverFather();
  onTap("btn_close", &DecomposeLayer::handleClose);
  BagRequests::sendEquEnter(enterAsDisenchanting);

  grid_.bind(*this, {.arrowMargin = arrowMargin,
                     .onTurn =
                         [this] {
                           // The page is drawn at once from what the client holds and then asked
                           // for; the refreshBag event draws it again.
                           refreshBag();
                           BagRequests::sendEquBag(grid_.requestPage());
                         },
                     .onTap = [this](int position) { showBagItemInfo(position); },
                     .pickUp = pickUpItems([this](const ItemRef& item, Node& target) { placeEqu(*item, target); })});
  bindSlots();
  doubled_.bindBox(*this, "flag_choose", Choice::tickBox(), [this](bool) { refreshDouble(); });
  setTouchRectWithOffset("flag_choose", doubleMargin);
  setVisible("flag_choose", Utility::getVipLevel() >= g_disen_iReqVipLevelDouble);
  onTap("btn_help", &UILayer::handleHelp);
  onTap("btn_dec", &DecomposeLayer::handleDecompose);

  Node* hole = node("black_hole");
  piece::put(*hole->parent(), ActionSprite::spriteWithActionFile("ui-xz-heidong.act"), anchor::centre,
             Utility::getPositionInDesNode(hole->parent(), hole, anchor::centre), holeZ)
      ->playAni(PlayMode::Loop);
  Utility::createGoldLayer(this, {});

  listen(event::refreshBag, &DecomposeLayer::refreshBag);
  listen(event::refreshBagExt, &DecomposeLayer::refreshExtBag);
  listen(event::refreshStars, &DecomposeLayer::refreshStarsCount);
  listen(event::refreshDecompose, &DecomposeLayer::decomposeAction);

  // The labels are filled here from the client's present state, so they don't stay blank until the
  // first event.
  refreshDouble();
  refreshStarsCount();
  Utility::checkTeach(*this);
  return true;
}

void DecomposeLayer::bindSlots() {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Node* cell = slots_[slot] = node(fmt::format("pos{}", slot));
    // Both callbacks outlive the loop, so they capture the position and the cell by value.
    const int position = slotPosition(slot);
    onTap(cell, [this, position] { showPlainItemDetails(*this, position); });
    onDrag(cell, [this, cell, position] {
      return pickUpItem(*cell, position, [this](const ItemRef& item, Node& target) { placeEqu(*item, target); });
    });
  }
}

void DecomposeLayer::refreshBag() {
  grid_.draw([](Node& cell, int position) {
    const ItemRef item = client().bag.getItemByPos(position);
    // An item that can't be broken down still shows in its cell, but is drawn as not usable.
    if (item)
      Utility::createItemIconInBag(&cell, item, {.usable = Utility::getIsDecompose(*item) == Decomposable::Yes});
  });
}

void DecomposeLayer::refreshExtBag() {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot]->removeAllChildren();
    Utility::createItemIconInBag(slots_[slot], client().bag.getItemByPos(slotPosition(slot)));
  }
  // Comes after the slots because a slotted item changes the price as well as the picture:
  // refreshPrices counts the filled positions anew.
  refreshPrices();
  refreshGetStarCount();
}

/// Each item costs a step more than the one before it, counting the decompositions made already.
void DecomposeLayer::refreshPrices() {
  // With 3 decompositions made and 2 slots filled, the sum takes the stepped price at 3 and at 4.
  // With no slot filled the loop adds nothing and the price shown is 0.
  const int made = client().player.systemInfo.disenchantCount;
  int gold = 0;
  for (int filled = 0; filled < filledSlots(); ++filled) {
    gold = safeAdd(gold, steppedValue(g_equ_iPriceDisenchantBase, g_equ_iPriceDisenchantAdd, safeAdd(made, filled)));
  }
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(gold), 0, engine::color::white, priceSize);
  setVisible("icon_dia", doubled_.ticked());
  // The price of doubling is taken as it stands in disenchantInfo, not summed per slot like the
  // gold, and is hidden while the box is clear.
  if (doubled_.ticked()) {
    Utility::refreshNodeWithString(node("icon_dia"), std::to_string(client().forge.disenchantInfo.price), 0,
                                   engine::color::white, priceSize);
  }
}

int DecomposeLayer::filledSlots() const {
  int filled = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (client().bag.getItemByPos(slotPosition(slot))) ++filled;
  }
  return filled;
}

void DecomposeLayer::refreshGetStarCount() {
  Node* label = node("lab_getstar");
  label->removeAllChildren();
  const int stars = client().forge.disenchantInfo.star;
  // 12 stars show as 12, or as 24 with the box ticked. For 0 the label is left cleared, without a
  // number.
  const int yield = doubled_.ticked() ? safeMultiply(stars, 2) : stars;
  if (yield == 0) return;
  label->setVisible(true);
  piece::put(*label, Utility::createWord(std::to_string(yield), "Helvetica", yieldSize, yieldColor), anchor::top,
             {label->size().width / 2, 0});
}

void DecomposeLayer::refreshDouble() {
  refreshPrices();
  refreshGetStarCount();
}

void DecomposeLayer::refreshStarsCount() {
  for (int kind = 1; kind <= starKinds; ++kind) {
    Utility::refreshNodeWithString(node(fmt::format("icon{}", kind)), std::to_string(Utility::getStarsWithType(kind)),
                                   0, engine::color::white, priceSize);
  }
}

void DecomposeLayer::handleDecompose() {
  if (filledSlots() == 0) return;
  // The box is read when the confirmed callback runs, not when the button is tapped.
  Utility::confirmPrice("confirm_decompose", {*this, [this] { ForgeRequests::sendEquDisenchant(doubled_.ticked()); }},
                        0);
}

void DecomposeLayer::decomposeAction() {
  // A layout without the centre has nothing to whirl away: its slots come back at once.
  Node* centre = find("center");
  if (!centre) return refreshExtBag();
  constexpr float whirl = 0.5f, pause = 0.2f;
  // A second event during a whirl drops the first sequence together with its pending redraw; the
  // new sequence brings its own.
  centre->stopAllActions();
  Utility::playSoundEffect("decompose.wav");
  piece::put(*this, ActionSprite::spriteWithActionFile("ui-xz-fenjie.act"), anchor::centre,
             Utility::getPositionInDesNode(this, centre, anchor::topLeft), burstZ)
      ->playAniDelay(whirl, PlayMode::Once, false);
  // The centre shrinks to nothing in 0.5 s and rests 0.2 s. The slots are redrawn at that moment,
  // while its scale is 0, so their change isn't seen, and then it grows back. The two turns of 360
  // degrees leave it at the angle it began with.
  centre->runAction(act::sequence(act::spawn(act::scaleTo(whirl, 0), act::rotateBy(whirl, 360)), act::delay(pause),
                                  act::call([this] { refreshExtBag(); }),
                                  act::spawn(act::scaleTo(whirl, 1), act::rotateBy(whirl, 360))));
}

// Three kinds of target count: a grid cell, a slot, and the area around the slots. A drop anywhere
// else falls through and sends nothing.
void DecomposeLayer::placeEqu(const EmhItem& item, Node& target) {
  if (const auto cell = grid_.positionOf(target)) {
    // An exchange sends the cell's item to where the dragged one came from, which may be a slot.
    // So an occupied cell is accepted only if its own item can be broken down; otherwise the
    // refusal is about that item and not the dragged one.
    const ItemRef there = client().bag.getItemByPos(*cell);
    if (!there || Utility::getIsDecompose(*there) == Decomposable::Yes)
      return Utility::sendExchangeOrMerge(item, *cell);
    return object(*there);
  }
  const auto slot = std::ranges::find(slots_, &target);
  // The slots are compared by address, and the distance from the beginning is the slot's index: a
  // match on the third entry gives slot 2.
  if (slot != slots_.end()) return placeAt(item, slotPosition(static_cast<std::size_t>(slot - slots_.begin())));
  if (&target != node("pos_area")) return;
  // A drop on the area fills the first free slot. With all ten filled the loop ends and no request
  // goes out.
  for (std::size_t each = 0; each < slots_.size(); ++each) {
    if (!client().bag.getItemByPos(slotPosition(each))) return placeAt(item, slotPosition(each));
  }
}

void DecomposeLayer::placeAt(const EmhItem& item, int position) {
  // Both ways into a slot, the direct drop and the area, pass through this check, so an unsuitable
  // item is refused before a request is sent.
  if (Utility::getIsDecompose(item) != Decomposable::Yes) return object(item);
  Utility::sendExchangeOrMerge(item, position);
}

void DecomposeLayer::object(const EmhItem& item) {
  Utility::showInfoWithKey(Utility::getIsDecompose(item) == Decomposable::PlainEquipment ? "not_decompose_equ"
                                                                                         : "not_decompose");
}

void DecomposeLayer::showBagItemInfo(int position) {
  showBagItemDetails(*this, position, {.set = SetSwitch::activeSet(), .requestPage = grid_.requestPage()});
}

void DecomposeLayer::handleHelp() { openHelp(*this, HelpType::Decompose); }

void DecomposeLayer::handleClose() {
  // With a father the base class does the closing. Without one the star layer is opened in this
  // layer's place, the reverse of StarLayer::handleDecompose.
  if (father()) return DragScreen::handleClose();
  openPopupInsteadOf(*this, LayerId::Star);
}
