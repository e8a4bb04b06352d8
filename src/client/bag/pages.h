#pragma once

// The pages of the three bags: those that the player owns, and those shown, which include the next one for sale.
namespace Utility {

int getBagPage();
int getShowBagPage();
int getBagPage_amulet();
int getShowBagPage_amulet();
int getBagPage_glyph();
int getShowBagPage_glyph();

}  // namespace Utility
