/*
 * Sells buffs for the challenge, one step of one type at a time or all together, on pages of five
 * items that scroll sideways. The pages are built once from the configured types, and `items_`
 * keeps the items in that same order. A purchase only sends a request; the values and gauges
 * change when the refresh event arrives, which finds a buff's item through the position of its
 * type in the configuration.
 */
#include "screens/adventure/chaltour/chaltour_buff_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/chaltour/chaltour.h"
#include "client/chaltour/chaltour_requests.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/buff_gauges.h"
#include "widgets/gold_layer.h"
#include "widgets/pieces.h"

namespace {

constexpr int perPage = 5;
// Sent in place of a buff's type when all are bought together.
constexpr int buyAll = 0;

}  // namespace

bool ChalTourBuffLayer::init() {
  if (!build(LayerId::ChalTourBuff)) return false;
  setText("lab_price_gold", g_chaltour_iBuffGold);
  setText("lab_price_dia", g_chaltour_iBuffDiamond);
  pages_ = addListOver(node("scroll_bg"), {.direction = ScrollDirection::Horizontal});
  // Needs the list made above, and must run before a refresh can arrive, since the refresh fills
  // the items built here.
  createScroll();
  onTap("btn_add_all", &ChalTourBuffLayer::handleAddAll);
  listen(event::refreshChalTourBuff, &ChalTourBuffLayer::event_refresh_buff);
  ChaltourRequests::sendChaltourGetBuff();
  Utility::createGoldLayer(this);
  Utility::checkTeach(*this);
  return true;
}

void ChalTourBuffLayer::handleAddAll() {
  // Nothing is sent from here: sendAddAll is handed over as the action to run on confirmation,
  // with the diamond price.
  Utility::confirmPrice("add_all_buff", {*this, &ChalTourBuffLayer::sendAddAll}, g_chaltour_iBuffDiamond);
}

void ChalTourBuffLayer::sendAddAll() { ChaltourRequests::sendChaltourAddBuff(buyAll); }

void ChalTourBuffLayer::createScroll() {
  pages_->removeAllSubNode(true);
  // The pointers lead to items on the pages just removed, so they have to go along with them.
  items_.clear();
  // Twelve types give pages that start at 0, 5 and 10, the last with two items.
  for (std::size_t first = 0; first < g_chaltour_vBuffType.size(); first += perPage) {
    pages_->addSubNode(createBuffScrollItem(first));
  }
}

/// Up to five items side by side, from that position of the configured types.
Owned<UILayer> ChalTourBuffLayer::createBuffScrollItem(std::size_t first) {
  auto page = make<UILayer>();
  float itemHeight = 0;
  for (std::size_t j = 0; j < perPage; ++j) {
    Owned<UILayer> item = createBuffItem(first + j);
    // The configured types have run out, and the page stays short.
    if (!item) break;
    item->setPosition(item->width() * static_cast<float>(j), 0);
    itemHeight = item->height();
    // The page owns the item and `items_` keeps a bare pointer. Adding them in order makes an
    // item's index equal to its type's position in the configuration.
    items_.push_back(page->addChild(std::move(item)));
  }
  // Even a page with fewer items takes the list's full width.
  page->setSize({pages_->width(), itemHeight});
  return page;
}

void ChalTourBuffLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ChalTourBuffRow));
  GoldLayer::preload(list);
}

/// None past the configured types.
Owned<UILayer> ChalTourBuffLayer::createBuffItem(std::size_t position) {
  const int* type = findAt(g_chaltour_vBuffType, position);
  if (!type) return nullptr;
  Owned<UILayer> item = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::ChalTourBuffRow));
  item->setText("lab_name", word("fight16Word.plist", fmt::format("att_name{}", *type)));
  // The type is captured by value, because the tap comes after the local pointer is gone.
  item->onTap("btn_buff", [this, buff = *type] { handleAdd(buff); });
  return item;
}

// A step is bought at once: its price is on the page.
void ChalTourBuffLayer::handleAdd(int type) { ChaltourRequests::sendChaltourAddBuff(type); }

void ChalTourBuffLayer::event_refresh_buff() {
  const ChaltourState& chaltour = client().chaltour;
  setEnabled("btn_add_all", !chaltour.buffsFull);
  for (const Buff& buff : chaltour.chalTourBuffs) {
    // The server names a buff by type, while the items and the step values go by position. With
    // configured types 4, 7, 9, a buff of type 7 uses index 1 in both; a type not configured is
    // skipped.
    const auto type = std::ranges::find(g_chaltour_vBuffType, buff.type);
    if (type == g_chaltour_vBuffType.end()) continue;
    const auto position = type - g_chaltour_vBuffType.begin();
    UILayer* const* item = findAt(items_, position);
    if (!item) continue;
    // A step that the server did not price adds nothing.
    const int* step = findAt(g_chaltour_vBuffValue, position);
    // Three steps of a type worth 5 each show as 15.
    const int value = safeMultiply(buff.cnt, step ? *step : 0);
    (*item)->setText("lab_value", buffGauge::valueText(buff.type, value));
    auto* gauge = (*item)->node<Sprite>("icon_rate");
    // The gauge measures the steps bought against their limit, not the value shown beside it.
    buffGauge::fill(*gauge, g_chaltour_iBuffUp, buff.cnt);
    if (buff.isNew) buffGauge::celebrate(*gauge);
  }
}
