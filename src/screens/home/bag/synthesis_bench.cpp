/*
 * Ties three cells of the layout to consecutive item positions, draws what lies there along with
 * the price, and judges what is dropped on them. A drop changes nothing locally: if it passes the
 * checks, an exchange is requested, and the cells change at a later draw().
 */
#include "screens/home/bag/synthesis_bench.h"

#include <algorithm>
#include <string>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/player/player.h"
#include "core/config/equipment.h"
#include "ui/prompt/prompts.h"
#include "widgets/badges.h"
#include "widgets/item_cells.h"

namespace {

constexpr std::array<std::string_view, 3> slotNames{"btn_synmain", "btn_syn1", "btn_syn2"};
constexpr int mainSlot = 0;
constexpr int costSize = 20;

/// The numbers of the words "syn_...".
enum class Objection { NotAlike = 0, WrongKind = 1, UpgradedMaterial = 2 };

void object(Objection objection) { Utility::showInfo("syn", static_cast<int>(objection)); }

// The order of slotNames decides which position a cell stands for; the main slot has the first.
int positionOf(std::size_t slot) { return position::firstSynthesis + static_cast<int>(slot); }

}  // namespace

void SynthesisBench::bind(DragScreen& screen, const std::function<void(int)>& onTap, const PickUpAt& pickUp) {
  cost_ = screen.node("flag_costgold");
  screen.onTap(
      "btn_clicksyn", [] {}, "bag_synthesis.wav");
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Node* cell = slots_[slot] = screen.node(slotNames[slot]);
    // The callbacks are captured by copy, as the handlers outlive the references passed to bind.
    screen.onTap(cell, [onTap, slot] { onTap(positionOf(slot)); });
    screen.onDrag(cell, [pickUp, cell, slot] { return pickUp(*cell, positionOf(slot)); });
  }
}

void SynthesisBench::draw() {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Utility::createItemIconInBag(slots_[slot], client().bag.getItemByPos(positionOf(slot)));
  }
  const int cost = steppedValue(g_equ_iPriceCraftBase, g_equ_iPriceCraftAdd, client().player.systemInfo.craftCount);
  Utility::refreshNodeWithString(cost_, std::to_string(cost), 0, engine::color::white, costSize);
}

void SynthesisBench::placeSynthesis(const EmhItem& item, const Node& target) const {
  const bool combines = item.iKind == ItemKind::Prop || item.iKind == ItemKind::Coat || item.iKind == ItemKind::Pet;
  if (!combines) return object(Objection::WrongKind);
  if (!getIsCanSynthesis(item, target)) return object(Objection::NotAlike);

  // For a target that is no slot, find yields the end, which makes this 3, and nothing is sent.
  const auto slot = static_cast<std::size_t>(std::ranges::find(slots_, &target) - slots_.begin());
  if (slot == slots_.size()) return;
  // The main slot takes an upgraded item; the two for materials refuse it.
  if (slot != mainSlot && item.iUpLevel != 0) return object(Objection::UpgradedMaterial);
  BagRequests::sendEquExchange(item.iPos, positionOf(slot));
}

bool SynthesisBench::getIsCanSynthesis(const EmhItem& item, const Node& target) const {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const ItemRef other = client().bag.getItemByPos(positionOf(slot));
    // The target's own content is skipped, as the exchange would take it away. With item 7 alone
    // in the main slot, item 8 may replace it but not join it in slot 1.
    if (other && slots_[slot] != &target && other->iItemId != item.iItemId) return false;
  }
  return true;
}
