#pragma once

#include "client/amulet/amulet.h"
#include "client/soul/soul.h"
#include "screens/home/details/info_window.h"

class DetailColumn;
class ScrollList;

// The details of what the player collects outside the bag. Each shows a copy, and starts in the middle of the window.

class GlyphInfoLayer : public InfoWindow {
 public:
  static Owned<GlyphInfoLayer> layerWithGlyph(const Glyph& glyph) { return createScreen<GlyphInfoLayer>(glyph); }

  explicit GlyphInfoLayer(const Glyph& glyph) : glyph_(glyph) {}
  bool init() override;

 private:
  Owned<DetailColumn> createGlyphInfo() const;

  Glyph glyph_;
};

class AmuletInfoLayer : public InfoWindow {
 public:
  static Owned<AmuletInfoLayer> layerWithAmulet(const Amulet& amulet, bool worn) {
    return createScreen<AmuletInfoLayer>(amulet, worn);
  }

  AmuletInfoLayer(const Amulet& amulet, bool worn);
  bool init() override;

  /// The pop-up always closes after it.
  void setBtnResolve(Callback handler) override;
  void hideButtons() override;

 private:
  Owned<DetailColumn> createAmuletInfo() const;
  void addAttributes(DetailColumn& column) const;
  void addLevelBonuses(DetailColumn& column) const;
  std::string levelBonusText(int index) const;
  std::string factionName() const;
  /// The percentage that the levels reached add to the amulet's glyphs.
  int getAddGlyph() const;
  bool hasReachedBonus(int index) const;

  Amulet amulet_;
  bool worn_;
  /// One for every second level.
  std::vector<int> levelBonuses_;
  ScrollList* list_ = nullptr;
  Node* resolveButton_ = nullptr;
};

class SoulInfoLayer : public InfoWindow {
 public:
  static Owned<SoulInfoLayer> layerWithSoul(const UserSoul& soul) { return createScreen<SoulInfoLayer>(soul); }

  explicit SoulInfoLayer(const UserSoul& soul) : soul_(soul) {}
  bool init() override;

 private:
  Owned<DetailColumn> createSoulInfo() const;

  UserSoul soul_;
};
