#pragma once

#include <string_view>

/// Amulets and glyphs. Holes count from 1.
struct AmuletRequests {
  static void sendAmuGetBag(int page);
  static void sendAmuSort(int page);
  static void sendAmuBuyAmuletPage();
  static void sendAmuGetEqu();
  static void sendAmuEquip(int pos, int set);
  static void sendAmuUnequip(int pos, int set);
  static void sendAmuUpGradeInfo();
  static void sendAmuGlyphBagNum();
  static void sendAmuUpgrade(int pos, bool useCharms);
  static void sendAmuDisen(int pos);
  static void sendAmuSlot(int pos, int hole);
  static void sendAmuEmbed(int set, int glyphPos, int hole);
  static void sendAmuUnembed(int set, int glyphPos, int hole);
  static void sendAmuGetBag1(int page);
  static void sendAmuSort1(int page);
  static void sendAmuBuyGlyphPage();
  static void sendAmuSameGlyphs(int pos, int attribute);
  /// The three numbers say where the glyph to be raised is.
  static void sendAmuUpGradeGlyphs(int pos1, int idx, int pos2, std::string_view foodPositions);
  static void sendAmuDeleteGlyphs(int pos);

  /// Asks for the worn amulets if the player may have some and none is known.
  static void isSendAmuGetEqu();
};
