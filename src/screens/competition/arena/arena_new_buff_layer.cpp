/*
 * Shows the arena's buffs in pages of rows, and lets the player buy stacks or clear them all. The
 * rows are made once in init, with names and buttons only; prices, values and gauges come from
 * client().arenaNew when one of three server events calls refresh_initBuff. displayOrder ties it
 * together: a kind's place there is also its place in rows_ and in the server's list of values.
 */
#include "screens/competition/arena/arena_new_buff_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/buff_gauges.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::size_t perPage = 5;
constexpr float rowGap = 5;
constexpr Color priceColor{254, 221, 71};

const ArenaNewInfo& arena() { return client().arenaNew; }

// A kind missing from the server's list has no stacks.
int stacksOf(int kind) {
  const ArenaNewBuff* buff = findBy(arena().buffs, &ArenaNewBuff::type, kind);
  return buff ? buff->cnt : 0;
}

}  // namespace

bool ArenaNewBuffLayer::init() {
  ArenaRequests::sendArenaNewBuff();
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaNewBuff))) return false;
  onTap("btn_clear", &ArenaNewBuffLayer::handleClearBuff);
  list_ = addListOver(node("scroll_bg"), {.direction = ScrollDirection::Horizontal});
  createScroll();
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  ticking::countdown(*node<Label>("lab_time"), [] { return arena().buffTime; });
  // The three replies share one redraw, and the argument tells it how much of the rows has to be
  // reset first.
  listen(event::eventKeyNewArenaInitBuff, [this] { refresh_initBuff(Redraw::Fetched); });
  listen(event::eventKeyNewArenaAddBuff, [this] { refresh_initBuff(Redraw::Bought); });
  listen(event::eventKeyNewArenaClearBuff, [this] { refresh_initBuff(Redraw::Cleared); });
  Utility::checkTeach(*this);
  return true;
}

void ArenaNewBuffLayer::createScroll() {
  list_->removeAllSubNode(true);
  // rows_ holds plain pointers to rows owned by the pages just removed, so it must be emptied
  // along with them.
  rows_.clear();
  // Each step starts a page: 12 kinds would give pages starting at 0, 5 and 10, the last with two
  // rows.
  for (std::size_t first = 0; first < displayOrder.size(); first += perPage) {
    list_->addSubNode(createBuffScrollItem(first));
  }
}

Owned<UILayer> ArenaNewBuffLayer::createBuffScrollItem(std::size_t first) {
  auto page = make<UILayer>();
  float rowHeight = 0;
  for (std::size_t k = 0; k < perPage; ++k) {
    Owned<UILayer> row = createBuffItem(first + k);
    // No row means that displayOrder has ended, so the last page may hold fewer than perPage.
    if (!row) break;
    // Rows stand side by side with the gap between them: rows 100 wide start at 0, 105 and 210.
    row->setPosition((row->width() + rowGap) * static_cast<float>(k), 0);
    rowHeight = row->height();
    // Rows must be added in the order of displayOrder, because refresh_initBuff finds them by that
    // place.
    rows_.push_back(page->addChild(std::move(row)));
  }
  page->setSize({list_->width(), rowHeight});
  return page;
}

Owned<UILayer> ArenaNewBuffLayer::createBuffItem(std::size_t place) {
  const int* kind = findAt(displayOrder, place);
  if (!kind) return nullptr;
  Owned<UILayer> row = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::ArenaBuffRow));
  row->setText("lab_name", word("fight16Word.plist", fmt::format("att_name{}", *kind)));
  row->onTap("btn_buff", [this, buff = *kind] { handleAdd(buff); });
  return row;
}

void ArenaNewBuffLayer::handleAdd(int kind) {
  const ArenaNewInfo& info = arena();
  // The limit of the single kind comes first, then the limit on all purchases together, each with
  // its own warning. Nothing is sent once either is reached.
  if (stacksOf(kind) >= info.buffStackMax) return Utility::showWarningWithKey("arena_buff_add_full1");
  if (info.buffBought >= info.buffBuyMax) return Utility::showWarningWithKey("arena_buff_add_full");
  ArenaRequests::sendArenaNewAddBuff(kind);
}

void ArenaNewBuffLayer::handleClearBuff() {
  // Clearing costs 0 but still asks first. The request goes out only from the prompt's callback.
  Utility::confirmPrice("buff_clear", {*this, [] { ArenaRequests::sendArenaNewClearBuff(); }}, 0);
}

/// Without any price the label keeps what it showed.
void ArenaNewBuffLayer::showFirstPrice(UILayer& row) {
  const int* price = findAt(arena().buffPrices, 0);
  if (!price) return;
  auto* gold = row.node<Label>("lab_gold");
  gold->setText(std::to_string(*price));
  gold->setColor(priceColor);
}

void ArenaNewBuffLayer::refresh_initBuff(Redraw after) {
  const ArenaNewInfo& info = arena();
  setText("lab_count", fmt::format("{}/{}", info.buffBought, info.buffBuyMax));
  setEnabled("btn_clear", info.buffTime.seconds > 0);

  // All rows go back to no stacks and the price of the first one, without a look at info.buffs.
  if (after == Redraw::Cleared) {
    for (UILayer* row : rows_) {
      row->setText("lab_value", "0");
      buffGauge::fill(*row->node<Sprite>("icon_rate"), info.buffStackMax, 0);
      showFirstPrice(*row);
    }
    return;
  }
  // The loop below reaches only the kinds in info.buffs, so each row first gets the starting
  // price; kinds with stacks then overwrite it.
  if (after == Redraw::Fetched) {
    for (UILayer* row : rows_) showFirstPrice(*row);
  }
  for (const ArenaNewBuff& buff : info.buffs) {
    // A kind that the screen does not show has no row.
    const auto kind = std::ranges::find(displayOrder, buff.type);
    if (kind == displayOrder.end()) continue;
    const auto place = kind - displayOrder.begin();
    UILayer* const* row = findAt(rows_, place);
    if (!row) continue;
    // A stack that the server gave no value adds nothing.
    const int* step = findAt(info.buffValues, place);
    // The step is the worth of one stack: 3 stacks with a step of 20 give 60.
    const int value = safeMultiply(buff.cnt, step ? *step : 0);
    (*row)->setText("lab_value", buff.cnt <= 0 ? "0" : buffGauge::valueText(buff.type, value));
    auto* gauge = (*row)->node<Sprite>("icon_rate");
    buffGauge::fill(*gauge, info.buffStackMax, buff.cnt);
    // The count is also the place of the next stack's price: with 2 stacks held, the entry at
    // place 2 prices the third. Past the end of the list the label keeps its last price.
    if (const int* price = findAt(info.buffPrices, buff.cnt)) {
      auto* gold = (*row)->node<Label>("lab_gold");
      gold->setText(std::to_string(*price));
      gold->setColor(priceColor);
    }
    if (buff.isNew) buffGauge::celebrate(*gauge);
  }
}
