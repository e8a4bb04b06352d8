/*
 * Fills a pop-up with the gems that could go into a socket and hands the player's pick to the
 * callback in the question. Each colour has its own list, and a list runs from the highest level
 * down. What counts as available is the bag's stock less the gems that already wait in slots, and
 * this is worked out both when an entry is built and when it is tapped.
 */
#include "screens/home/forge/forge_choose_gem_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/stock.h"
#include "client/forge/gems.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/equipment.h"
#include "screens/home/forge/forge_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"

namespace {

/// Whatever the server says, the lists stay short enough to build.
constexpr int highestListedLevel = 50;

}  // namespace

bool ForgeChooseGemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ForgeChooseGem))) return false;
  onTap("btn_close", &ForgeChooseGemLayer::handleClose);
  setText("lab_title", forgeWord(question_.fused ? "forge_choose_title1" : "forge_choose_title0"));

  // A colour's place in the array picks its list: the first id goes into "scroll_bg0", the next
  // into "scroll_bg1".
  for (int index = 0; const int id : question_.fused ? gems::fused : gems::primary) {
    ScrollList* list =
        addListOver(node(fmt::format("scroll_bg{}", index++)), {.direction = ScrollDirection::Horizontal});
    // Level 0 is listed too, so a limit of 10 makes 11 entries, from 10 down to 0.
    for (int level = std::min(g_equ_iMaxLvRem, highestListedLevel); level >= 0; --level) addEntry(*list, id, level);
  }
  Utility::checkTeach(*this);
  return true;
}

// With five such gems in the bag and two of them in `taken`, 3 are left. Nothing keeps the result
// from going below zero, so callers compare with `<= 0` or `> 0` and not with zero itself.
int ForgeChooseGemLayer::available(int id, int level) const {
  const auto waiting =
      std::ranges::count_if(question_.taken, [=](const ChosenGem& gem) { return gem.id == id && gem.level == level; });
  return static_cast<int>(std::ssize(Utility::getItemPostionList({id, level})) - waiting);
}

// A gem that has run out keeps its place in the list, but its button is disabled and has neither
// icon nor count.
void ForgeChooseGemLayer::addEntry(ScrollList& list, int id, int level) {
  const int count = available(id, level);
  UILayer* entry = list.addRow(routeTable().layoutOf(LayoutId::ForgeGemRow));
  entry->onTap("btn_icon", [this, id, level] { choose(id, level); });
  entry->setEnabled("btn_icon", count > 0);
  entry->setVisible("lab_num", count > 0);
  if (count <= 0) return;
  entry->setText("lab_num", fmt::format("X{}", count));
  Utility::addChildInCenterPos(entry->node("btn_icon"), forgeLook::gemIcon(id, level));
}

// The stock is counted again because the entry still shows the count from when the list was built.
// Gems above the piece's limit are listed as well, and are turned down only here.
void ForgeChooseGemLayer::choose(int id, int level) {
  if (available(id, level) <= 0) return Utility::showWarningWithKey("embed_gem0");
  if (level > question_.highestLevel) return Utility::showWarningWithKey("embed_wrong_level2");
  if (question_.onChoose) question_.onChoose(id, level);
  handleClose();
}
