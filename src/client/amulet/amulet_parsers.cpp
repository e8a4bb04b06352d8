/*
 * Turns the server's objects for amulets and glyphs into the client's own structures, without
 * touching the model. An amulet's own fields are read first, then its holes one by one through
 * updateAmuletHole. Bag glyphs and holes both end in updateGlyph, so a glyph is read the same way
 * wherever it sits.
 */
#include "client/amulet/amulet_parsers.h"

#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"

namespace NetPort {
namespace {

AmuletAtt readAttribute(const Reply& attribute) { return {attribute.integer(key::attr), attribute.integer(key::val)}; }

}  // namespace

Amulet createAmulet(const Reply& object) {
  Amulet amulet{.id = object.integer(key::id),
                .icon = object.integer(key::icon),
                .pos = object.integer(key::pos),
                .fac = object.integer(key::fac),
                .qua = object.integer(key::qua),
                .lv = object.integer(key::lv),
                .sk = object.integer(key::sk),
                .ene = object.integer(key::ene),
                .eneadd = object.integer(key::eneAdd),
                .score = object.integer(key::score),
                .ratio = object.integer(key::ratio),
                .attrs = object.list(key::attrs, readAttribute),
                .lvattr = object.text(key::lvAttr)};
  // The four holes already exist, numbered and closed, so a hole that the reply leaves out stays
  // closed.
  for (const Reply& hole : object.objects(key::holes)) updateAmuletHole(amulet, hole);
  return amulet;
}

Glyph createGlyph(const Reply& object) {
  // Only the position is set here, because updateGlyph leaves it alone.
  Glyph glyph{.pos = object.integer(key::pos)};
  updateGlyph(glyph, object);
  return glyph;
}

void updateGlyph(Glyph& glyph, const Reply& object) {
  glyph.id = object.integer(key::id);
  glyph.attr = object.integer(key::attr);
  glyph.val = object.integer(key::val);
  glyph.lv = object.integer(key::lv);
  glyph.exp = object.integer(key::exp);
  glyph.upexp = object.integer(key::upExp);
}

void updateAmuletHole(Amulet& amulet, const Reply& object) {
  // In a hole's object "pos" is the hole's number: 3 fills the third hole, while 0 or 5 finds none
  // and is ignored.
  if (Glyph* hole = amulet.findHole(object.integer(key::pos))) updateGlyph(*hole, object);
}

}  // namespace NetPort
