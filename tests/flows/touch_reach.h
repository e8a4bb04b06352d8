#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"

class TouchRect;

/// Whether a finger reaches what is drawn under it. The touch dispatcher is asked where a touch would go, by the same
/// judgement that a real touch meets, so nothing is pressed or fired.
namespace touchReach {

/// At rest: each shown, enabled touch area under the root takes a touch at the centre of where it is drawn, and at a
/// point well inside each of its corners, and not another area, a screen on none of its areas, a screen below, or
/// nothing. Where a clip hides part of it, a touch beside the clip reaches nothing of it. No other control that takes
/// the touches there lies over more than half of it, unless its list says why. One line a fault, naming the area,
/// the point and what took the touch.
std::vector<std::string> faultsAtRest(Node& root);

/// While things move, as a screen comes in or goes: a touch at the centre of each area under the root reaches an area
/// that is drawn under it, or no area at all.
std::vector<std::string> faultsInMotion(Node& root);

/// The area that a touch at a point of the world would press; null for none.
const TouchRect* pressedAt(Point world);

/// What a touch at a point of the world would press, as a failure names it: "bag.map: btn_sort", "the screen
/// bag.map, on none of its areas", "nothing".
std::string whatTakes(Point world);

}  // namespace touchReach
