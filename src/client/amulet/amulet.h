#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"

/// A glyph in the bag, or one of an amulet's holes.
struct Glyph {
  static constexpr int closed = -1, empty = 0;

  int id = closed;  ///< of a hole: `closed`, `empty` or the glyph in it
  int hole = 0;     ///< 1 to 4 for a hole, and for a glyph just taken out of one
  int pos = -1;     ///< in the glyph bag
  int attr = 0;
  int val = 0;
  int lv = 0;
  int exp = 0;
  int upexp = 0;  ///< experience needed for the next level
};

struct AmuletAtt {
  int attr = 0;
  int val = 0;
};

struct Amulet {
  int id = 0;  ///< 0 for none
  int icon = 0;
  int pos = 0;  ///< from 0 in the bag; -1 to -3 when worn in a set
  int fac = 0;
  int qua = 0;              ///< quality, 1 to 4
  int lv = 0;               ///< refine level
  int sk = 0;               ///< skill id
  int ene = 0, eneadd = 0;  ///< energy, and its gain
  int score = 0;
  int ratio = 0;  ///< the percentage of a refine's listed cost that it pays
  std::vector<AmuletAtt> attrs;
  std::string lvattr;
  std::array<Glyph, 4> holes{{{.hole = 1}, {.hole = 2}, {.hole = 3}, {.hole = 4}}};

  /// Null for a number outside 1 to 4.
  Glyph* findHole(int number) { return findBy(holes, &Glyph::hole, number); }
};

/// One level of the refine table.
struct AmuletRefine {
  int lv = 0;
  int attr = 0;              ///< gain of the attributes, in percent
  int ene = 0;               ///< gain of energy
  int type = 0;              ///< what a failure does, 1 to 3
  int gold = 0, refine = 0;  ///< the cost
  int least = 0;             ///< charms that protect it
};

/// The data of the events "bag_amulet_getbag" and "bag_glyph_getbag1": the bag whose cells changed.
enum class AmuletBagKind { Amulets = 1, Glyphs = 2 };

/// The data of "bag_amulet_uprefine" when the amulet lost levels. Otherwise it is the reply's "num".
inline constexpr int refineLostLevels = -1000;

struct AmuletState : ModelState {
  std::vector<Amulet> amuletBag;
  std::vector<Amulet> amuletWorn;
  std::vector<Glyph> glyphBag;
  std::vector<Glyph> sameGlyphs;    ///< those that may feed the glyph being raised
  std::vector<int> glyphsFedAsked;  ///< the positions of those that the last raise asked to use up
  std::vector<AmuletRefine> amuletRefines;
  int glyphLeast = 0;  ///< protecting charms held

  /// The list in which an amulet at that position is.
  std::vector<Amulet>& amuletsAt(int pos) { return pos < 0 ? amuletWorn : amuletBag; }
  const std::vector<Amulet>& amuletsAt(int pos) const { return pos < 0 ? amuletWorn : amuletBag; }
  Found<Amulet> getAmuletByPos(int pos) const { return copyBy(amuletsAt(pos), &Amulet::pos, pos); }
  /// Kind 0 is the glyph bag; no other kind holds any.
  Found<Glyph> getGlyphByPos(int pos, int kind = 0) const {
    return kind == 0 ? copyBy(glyphBag, &Glyph::pos, pos) : std::nullopt;
  }
  Found<AmuletRefine> getAmuletRefineByLv(int lv) const { return copyBy(amuletRefines, &AmuletRefine::lv, lv); }
  void removeBagAmuletByPos(int pos) { removeBy(amuletsAt(pos), &Amulet::pos, pos); }
  void removeBagGlyphByPos(int pos) { removeBy(glyphBag, &Glyph::pos, pos); }
};

/// The glyphs that may feed the one being raised are asked for anew: those of an earlier visit must not be fed to it.
void forgetSameGlyphs();
