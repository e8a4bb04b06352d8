/*
 * Keeps one row of functions for each bag, so that callers can treat the bags alike by asking
 * rulesOf for a tab's row.
 */
#include "screens/home/bag/bag_tabs.h"

#include <array>

#include "client/amulet/amulet_requests.h"
#include "client/bag/bag_requests.h"
#include "client/bag/pages.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/config/system.h"

namespace {

int itemPagePrice() { return steppedValue(g_equ_iPriceBuyBagBase, g_equ_iPriceBuyBagAdd, Utility::getBagPage()); }

int tombPagePrice() { return g_sys_buyAmuletOrGlyph_diamond; }

// The rows must stand in the order of BagTab, whose value is the index: Glyphs = 2 picks the
// third. Prices are held as functions, so they are worked out at each call.
constexpr std::array<BagTabRules, 3> tabRules{{
    {Utility::getBagPage, Utility::getShowBagPage, itemPagePrice, BagRequests::sendEquBag, BagRequests::sendEquSort1,
     BagRequests::sendEquBuyBag},
    {Utility::getBagPage_amulet, Utility::getShowBagPage_amulet, tombPagePrice, AmuletRequests::sendAmuGetBag,
     AmuletRequests::sendAmuSort, AmuletRequests::sendAmuBuyAmuletPage},
    {Utility::getBagPage_glyph, Utility::getShowBagPage_glyph, tombPagePrice, AmuletRequests::sendAmuGetBag1,
     AmuletRequests::sendAmuSort1, AmuletRequests::sendAmuBuyGlyphPage},
}};

}  // namespace

const BagTabRules& rulesOf(BagTab tab) { return tabRules[static_cast<std::size_t>(tab)]; }
