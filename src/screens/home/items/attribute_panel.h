#pragma once

class UILayer;

/// How far from their places the values stand, where the screens differ.
struct AttributeGaps {
  float level = 5;
  /// Hit points and skill points, which end there.
  float pools = -5;
};

/// Writes the hero's level, weapon class and attributes beside the screen's "flag_..." nodes, with what a
/// transformation adds. The weapon class is that of the coat of `shownSet`.
void showRoleAttributes(UILayer& screen, int shownSet, AttributeGaps gaps = {});
