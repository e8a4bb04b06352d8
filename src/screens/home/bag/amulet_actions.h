#pragma once

#include "client/amulet/amulet.h"
#include "core/engine_names.h"

/// Where the amulet of an equipment set is worn.
constexpr int wornAmuletPosition(int set) { return -set - 1; }

// These answer it as the model has it now: nothing when it has left its position since the copy was taken.
Found<Amulet> lookUpAgain(const Amulet& amulet);
Found<Glyph> lookUpAgain(const Glyph& glyph);

// The details of the player's own amulets and glyphs, with their buttons. An empty position opens nothing.

/// `set` is the one that it is put on in, or taken off from.
void showAmuletInfoLayer(Node& screen, int position, int set);
void showGlyphInfoLayer(Node& screen, int position);
