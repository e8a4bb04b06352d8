/*
 * Works out how many pages each of the three bags has and how many to show. The owned count comes
 * from a player variable and is capped by the configured maximum; the shown count builds on it.
 */
#include "client/bag/pages.h"

#include <algorithm>

#include "client/client.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/config/system.h"
#include "core/constants/player_vars.h"

namespace Utility {
namespace {

int ownedPages(std::string_view variable, int most) { return std::min(model().getMyIntVar(variable), most); }

// With a maximum of 5, 3 owned pages show 4, and 5 owned still show 5.
int withNextPage(int owned, int most) { return std::min(safeAdd(owned, 1), most); }

}  // namespace

int getBagPage() { return ownedPages(var::bagPage, g_equ_iMaxBagPage); }

int getShowBagPage() { return withNextPage(getBagPage(), g_equ_iMaxBagPage); }

int getBagPage_amulet() { return ownedPages(var::amuletPage, g_sys_iAmuletPageMax); }

int getShowBagPage_amulet() { return withNextPage(getBagPage_amulet(), g_sys_iAmuletPageMax); }

int getBagPage_glyph() { return ownedPages(var::glyphsPage, g_sys_iGlyphPageMax); }

int getShowBagPage_glyph() { return withNextPage(getBagPage_glyph(), g_sys_iGlyphPageMax); }

}  // namespace Utility
