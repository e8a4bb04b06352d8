#pragma once

#include "core/engine_names.h"

// Each opens the tutorial's overlay on a screen, if its guide is due. None does while an overlay is up or the tutorial
// is stopped. The pop-up's argument is the chapter.
namespace Utility {

/// The main tutorial.
void checkTeach(Node& screen);
/// The guide to the helper centre.
void checkTeachHelper(Node& screen);
/// A feature's first-time hint.
void checkTeachHelp(Node& screen, int helpType);
/// The guide to the boss rooms.
void checkTeachTeamAtlas(Node& screen);

/// Opens the dialog for a new name. Nothing without a screen.
void showChangeRoleName(Node* screen);

}  // namespace Utility
