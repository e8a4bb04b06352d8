#pragma once

#include <string>

#include "core/engine_names.h"

// What the arena's screens draw alike.
namespace arenaLook {

/// The picture of a title, by its index among the honour thresholds.
std::string titleBadge(int title);
/// How much of the honour bar is full: none without a threshold to reach, and never more than all of it.
float honourShare(int honour, int nextThreshold);
/// An opponent as the last fight left it: waiting, cheering (shown twice, then kept), or fallen; in place of the
/// holder's figure.
void showOpponent(Node& holder, int coatId, int status);

/// What a box holds, in its card over the screen; fetched first, once, when it is not known yet.
void showBoxContents(Node& screen, int boxId);
/// The card of the box whose contents came last.
void showFetchedBox(Node& screen);

}  // namespace arenaLook
