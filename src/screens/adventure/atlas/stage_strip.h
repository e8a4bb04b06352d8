#pragma once

#include <vector>

#include "core/engine_names.h"

class UILayer;

// The strip of stage buttons that the world map's chapters and the carnival share: it slides in from the right and
// comes to rest on one stage, whose button turns.
namespace stageStrip {

/// Where the strip comes to rest: with the button of `stage` in the window's middle, or where it is for a stage
/// without a button, and never leaving a gap at either end. A strip narrower than the window sits in its middle.
float restingX(const Node& strip, const std::vector<Node*>& buttons, int stage);
/// Moves the strip a window's width to the right, whence it eases to `goal`.
void slideIn(Node& strip, float goal);
/// The stage to fight next: its button turns, and takes touches in a circle around its centre.
void markRecordStage(UILayer& screen, Node& button);

}  // namespace stageStrip
