#pragma once

#include <vector>

#include <string_view>

/// Amulets and glyphs. Holes count from 1.
namespace AmuletRequests {
void sendAmuGetBag(int page);
void sendAmuSort(int page);
void sendAmuBuyAmuletPage();
void sendAmuGetEqu();
void sendAmuEquip(int pos, int set);
void sendAmuUnequip(int pos, int set);
void sendAmuUpGradeInfo();
void sendAmuGlyphBagNum();
void sendAmuUpgrade(int pos, bool useCharms);
void sendAmuDisen(int pos);
void sendAmuSlot(int pos, int hole);
void sendAmuEmbed(int set, int glyphPos, int hole);
void sendAmuUnembed(int set, int glyphPos, int hole);
void sendAmuGetBag1(int page);
void sendAmuSort1(int page);
void sendAmuBuyGlyphPage();
void sendAmuSameGlyphs(int pos, int attribute);
/// The three numbers say where the glyph to be raised is.
/// Raises a glyph by using up those at `food`, the positions in the glyph bag.
void sendAmuUpGradeGlyphs(int pos1, int idx, int pos2, std::vector<int> food);
void sendAmuDeleteGlyphs(int pos);

/// Asks for the worn amulets if the player may have some and none is known.
void isSendAmuGetEqu();
}  // namespace AmuletRequests
