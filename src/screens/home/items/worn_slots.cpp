#include "screens/home/items/worn_slots.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"
#include "widgets/item_cells.h"
#include "widgets/set_figure.h"
#include "widgets/set_switch.h"

namespace {

constexpr std::array<std::string_view, WornSlots::slotCount> slotNames{
    "btn_equIcon1", "btn_equIcon2", "btn_equIcon3", "btn_equIcon4", "btn_equIcon5",
    "btn_equIcon6", "btn_equIcon7", "btn_equIcon8", "btn_petIcon",  "btn_coatIcon"};

constexpr Point figureFeet{0.5f, 0.15f};

}  // namespace

void WornSlots::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::GoldBar));
  // The set in use first; a tap on the switch shows the others. Each set's figure is a step's work of its own, and the
  // action files that the figures move by are parsed on another thread meanwhile.
  const int active = SetSwitch::activeSet();
  std::vector<std::string> figures;
  for (int set = 0; set < SetSwitch::setCount; ++set) figures.push_back(setFigureActionFile(set));
  std::erase(figures, std::string());
  PreloadList::parseAhead({}, figures);
  for (int set = -1; set < SetSwitch::setCount; ++set) {
    if (set == active) continue;
    list.addStep([&list, shown = set < 0 ? active : set] {
      for (int type = 0; type < slotCount; ++type) {
        const ItemRef item = client().bag.getItemByPos(position::worn(shown, type));
        item ? Utility::preloadItemIconInBag(list, *item, shown) : list.addFiles({Utility::itemShadowFile(type)});
      }
      preloadSetFigure(list, shown);
      return true;
    });
  }
}

void WornSlots::bind(DragScreen& screen, Options options) {
  figureHolder_ = screen.node("area_role");
  for (int type = 0; type < slotCount; ++type) {
    Node* slot = slots_[type] = screen.node(slotNames[type]);
    screen.onTap(slot, [this, type, onTap = options.onTap] { onTap(position::worn(set_, type)); });
    screen.onDrag(slot,
                  [this, type, slot, pickUp = options.pickUp] { return pickUp(*slot, position::worn(set_, type)); });
  }
}

void WornSlots::draw(int set) {
  set_ = set;
  drawn_ = true;
  for (int type = 0; type < slotCount; ++type) {
    const ItemRef item = client().bag.getItemByPos(position::worn(set, type));
    Utility::createItemIconInBag(slots_[type], item, {.setIndex = set});
    if (!item) Utility::createItemShadow(slots_[type], type);
  }
  refreshRoleAni();
}

// What a reply has just put on may not have been read: the hero keeps his old look until it is in. Another set shown
// meanwhile has the last word.
void WornSlots::refreshRoleAni() { showSetFigure(figure_, figureHolder_, set_, {.at = figureFeet}); }

std::optional<int> WornSlots::positionOf(const Node& slot) const {
  const auto found = std::ranges::find(slots_, &slot);
  if (found == slots_.end()) return std::nullopt;
  return position::worn(set_, static_cast<int>(found - slots_.begin()));
}

Node* WornSlots::slotAt(int position) const { return valueAt(slots_, safeSubtract(position::weapon(set_), position)); }
