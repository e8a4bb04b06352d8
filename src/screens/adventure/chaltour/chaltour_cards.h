#pragma once

#include <vector>

#include "client/chaltour/chaltour.h"
#include "core/engine_names.h"

class PreloadList;

// The cards of the tournament's ladder: one an opponent, with a name plate, the outcome of the player's fight and its
// figures.
namespace chaltourCards {

inline constexpr int figureTag = 100, secondFigureTag = 101;

/// The opponent's look, as far as the ladder shows it: the two-figure stage wears the looks of the 15th and 16th.
struct Looks {
  const Top16User* fifteenth = nullptr;
  const Top16User* sixteenth = nullptr;
};

/// The pictures of a card and its plate and badges, which come with the ladder's answer.
void preload(PreloadList& list);
Owned<Sprite> createItem(const Top16User& hero, int passCount);
/// In focus the opponent comes alive; otherwise it stands as a statue, grey once it is behind the player.
void createCoat(Node& card, const Top16User& hero, bool inFocus, int passCount, Looks looks);

}  // namespace chaltourCards
