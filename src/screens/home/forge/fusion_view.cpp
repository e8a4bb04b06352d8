/*
 * Offers the fusions that the selected gem allows, in up to two rows, each with the gem, its
 * partner and the result. `draw` picks the view from the kind of gem, `showFusion` works out the
 * candidates and refills the rows, and a row's button sends the request. With `openGemFuse` off,
 * `bind` hides the rows and `draw` does nothing. A warning about the level limit is remembered by
 * position, so that redraws don't repeat it.
 */
#include "screens/home/forge/fusion_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/bag/bag.h"
#include "client/bag/stock.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/forge/gems.h"
#include "client/player/system_buff.h"
#include "core/config/equipment.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/items/item_drag.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "widgets/item_cells.h"

// One candidate for a row. It is listed even without a partner, so that the player sees which gem
// is lacking.
struct FusionView::Fusion {
  int partnerId = 0;
  /// Null when the bag has none.
  ItemRef partner;
  int resultId = 0;
  int resultLevel = 0;

  /// Those that the bag has a partner for come first.
  static std::vector<Fusion> allOf(const EmhItem& gem);
};

namespace {

// Two rows are enough: a primary gem pairs with each of the two other colours, and a fused gem
// only with its own kind.
constexpr int rowCount = 2;
constexpr int commonView = 0, fusionView = 1;
constexpr std::string_view chosenView = "atlas/buttton-join.png", plainView = "ui-zhuzao/z-09.png";
constexpr std::string_view own = "add1", other = "add2", result = "add_sum";

// Rows count from 0 here and from 1 in the node names, so row 0 is "layer_fuse1".
std::string rowName(int row) { return fmt::format("layer_fuse{}", row + 1); }
std::string buttonName(int row) { return fmt::format("btn_fuse{}", row + 1); }

/// "Ruby 2/1": how many the bag holds, and that it takes one.
std::string supplyOf(int id, int level) {
  return fmt::format("{} {}/1", Utility::getItemName(id), Utility::getItemPostionList({id, level}).size());
}

// The gem's own position is left out of the search. Without that, a single fused gem would be
// found as its own partner, as both have the same id and level.
ItemRef partnerFor(const EmhItem& gem, int colour) {
  const auto position = Utility::getPropPostion({.id = colour, .level = gem.iUpLevel, .except = gem.iPos});
  return position ? client().bag.getItemByPos(*position) : nullptr;
}

}  // namespace

std::vector<FusionView::Fusion> FusionView::Fusion::allOf(const EmhItem& gem) {
  const int id = gem.iItemId;
  // Two fused gems of one kind and level make the same kind one level higher, so two of level 3
  // give level 4.
  if (gems::isFused(id)) return {{id, partnerFor(gem, id), id, safeAdd(gem.iUpLevel, 1)}};
  if (!gems::isPrimary(id)) return {};

  std::vector<Fusion> fusions;
  for (const int colour : gems::primary) {
    // Mixing two primary colours changes the colour and keeps the level.
    if (colour != id) fusions.push_back({colour, partnerFor(gem, colour), gems::mix(id, colour), gem.iUpLevel});
  }
  // If only the second colour has a partner in the bag, its fusion moves up to the first row. The
  // partition is stable, so otherwise the order of the colours stays.
  std::ranges::stable_partition(fusions, [](const Fusion& fusion) { return fusion.partner != nullptr; });
  return fusions;
}

void FusionView::preload(PreloadList& list) { list.addImages({std::string(chosenView), std::string(plainView)}); }

void FusionView::bind() {
  // "forge_new.map", the forge without the fusion of gems, has none of its rows.
  for (int row = 0; row < rowCount; ++row) screen_.setVisible(screen_.find(rowName(row)), false);
  if (!client().systemBuff.openGemFuse) return;
  views_.bind(screen_, {"btn_syn_common", "btn_syn_fuse"}, Choice::pictures(chosenView, plainView),
              [this](int view) { showFusion(view == fusionView); });
}

// Each redraw sets the view anew. A primary gem starts in the common view with both view buttons
// on offer, while a fused gem goes straight to its fusion with those buttons hidden. With no item
// the id is 0.
void FusionView::draw() {
  if (!client().systemBuff.openGemFuse) return;
  const ItemRef item = selection_.item();
  const int id = item ? item->iItemId : 0;
  for (const auto name : {"btn_syn_common_bg", "btn_syn_fuse_bg"}) screen_.setVisible(name, gems::isPrimary(id));
  const bool fused = gems::isFused(id);
  views_.choose(fused ? fusionView : commonView);
  showFusion(fused);
}

// Tapping another position forgets the last warning, so a gem at the limit can warn again later. A
// tap on the same position keeps it quiet.
void FusionView::noteBagTap(int position) {
  if (warnedPosition_ != position) warnedPosition_.reset();
}

// The controls of common synthesis and the fusion rows exclude each other. Without a gem, or in
// the common view, the list of fusions is empty, and both rows are hidden and cleared.
void FusionView::showFusion(bool fusing) {
  for (const auto name : {"btn_syn1", "btn_syn2", "btn_clicksyn_bg", "sp_gold_bg"}) screen_.setVisible(name, !fusing);

  const ItemRef gem = selection_.item();
  const std::vector<Fusion> fusions = fusing && gem ? Fusion::allOf(*gem) : std::vector<Fusion>();
  for (int row = 0; row < rowCount; ++row) {
    const Fusion* fusion = findAt(fusions, row);
    screen_.setVisible(rowName(row), fusion != nullptr);
    // Rows are cleared even when they are about to be drawn, since `drawRow` fills in only the
    // parts that apply.
    clearRow(row);
    if (fusion) drawRow(row, gem, *fusion);
  }
}

// Leaves the button disabled, and `drawRow` enables it only once it has got past all its early
// returns.
void FusionView::clearRow(int row) {
  for (const auto part : {own, other, result}) {
    holder(row, part)->removeAllChildren();
    setCaption(row, part, "");
  }
  screen_.setEnabled(buttonName(row), false);
}

void FusionView::drawRow(int row, const ItemRef& gem, const Fusion& fusion) {
  const int level = gem->iUpLevel;
  Utility::createItemIconInBag(holder(row, own), gem);
  setCaption(row, own, supplyOf(gem->iItemId, level));
  if (fusion.partner) {
    Utility::createItemIconInBag(holder(row, other), fusion.partner);
    setCaption(row, other, supplyOf(fusion.partnerId, level));
  } else {
    // A missing partner is shown as a plain gem icon with "0/1" in its caption, as there is no
    // item in the bag to draw.
    Utility::addChildInCenterPos(holder(row, other), forgeLook::gemIcon(fusion.partnerId, level));
    setCaption(row, other, Utility::getItemName(fusion.partnerId) + " 0/1");
  }

  // Only a fused gem gains a level, so only it can hit the limit: at a limit of 10, a level 10 gem
  // shows no result and its button stays disabled. A primary gem of that level can still be mixed.
  if (gems::isFused(gem->iItemId) && level >= g_equ_iMaxLvRem) return warnOfLevelLimit(gem->iPos);
  Utility::addChildInCenterPos(holder(row, result), forgeLook::gemIcon(fusion.resultId, fusion.resultLevel));
  setCaption(row, result, Utility::getItemName(fusion.resultId));

  if (!fusion.partner) return;
  screen_.setEnabled(buttonName(row), true);
  // The tap holds both items instead of their positions, which may change before it comes. If
  // either is gone by then, nothing is sent.
  screen_.onTap(buttonName(row), [heldGem = HeldItem(*gem), heldPartner = HeldItem(*fusion.partner)] {
    const ItemRef first = heldGem.get(), second = heldPartner.get();
    if (first && second) EvolutionRequests::sendEquGemFuse(first->iPos, second->iPos);
  });
}

// Warns once and then stays silent until `noteBagTap` reports a tap on a different position.
void FusionView::warnOfLevelLimit(int position) {
  if (warnedPosition_) return;
  warnedPosition_ = position;
  Utility::showInfo(word("defCoastWord.plist", "word_lv_limit"));
}

Node* FusionView::holder(int row, std::string_view part) const {
  return screen_.node(fmt::format("sp{}_{}", row + 1, part));
}

void FusionView::setCaption(int row, std::string_view part, std::string_view text) const {
  screen_.setText(fmt::format("lab{}_{}", row + 1, part), text);
}
