#pragma once

#include "client/amulet/amulet.h"
#include "net/reply.h"

namespace NetPort {

Amulet createAmulet(const Reply& object);
Glyph createGlyph(const Reply& object);

/// Replaces what the server tells of a glyph, but for its position.
void updateGlyph(Glyph& glyph, const Reply& object);
/// Fills the hole that the object's "pos" names, if the amulet has such a hole.
void updateAmuletHole(Amulet& amulet, const Reply& object);

}  // namespace NetPort
